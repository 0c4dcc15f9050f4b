#pragma once

#include "common/ladder/element.h"
#include "runner/app/ladder/operands.h"
#include "runner/app/ladder/run_script.h"

namespace tessaro::runner {

/// For a valid contact or an edge. A condition whose operands cannot be read is false. An edge
/// starts out as if it had had no power, and is kept among the step's `edges`.
LdRunSwitch CreateLdRunSwitch(const LdElement& element, LdOperands& operands,
                              std::vector<std::unique_ptr<LdRunEdge>>& edges);

} // namespace tessaro::runner
