#pragma once

#include "common/ladder/step.h"

#include <optional>
#include <vector>

namespace tessaro {

/// Contacts and edges in series, from the bus bar or a junction to an output or another junction.
struct LdBranch {
    static constexpr int kBusBar = -1;

    int from = kBusBar; ///< or a junction
    std::vector<const LdElement*> switches;
    const LdElement* output = nullptr;
    int to = 0; ///< the junction that a branch without an output feeds
};

/// What the drawing of a step means. A junction has power when a branch that feeds it has. Joined
/// by bare wires, junctions may feed one another in a ring, even a junction itself through a
/// falling edge; but power reaches each of them first from outside the ring or from such an edge,
/// since no junction of the drawing feeds itself. It refers to the step's elements.
struct LdCircuit {
    std::vector<LdBranch> branches; ///< by their right ends: row by row, from the left
    int junctionCount = 0;          ///< above every junction's number
};

/// Nothing for a step that is drawn wrongly or holds an element that is not valid.
std::optional<LdCircuit> CompileLdCircuit(const LdStep& step);

} // namespace tessaro
