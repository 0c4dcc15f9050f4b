#pragma once

#include "runner/comm/variables/monitor_scope.h"

#include <functional>
#include <optional>
#include <vector>

namespace tessaro {
class LdPage;
struct LdCircuit;
} // namespace tessaro

namespace tessaro::runner {

class Communication;
class LdOperands;

/// A contact or an edge: given the power that reaches it, it tells the power that leaves it.
using LdRunSwitch = std::function<bool(bool)>;

/// A coil or a function box, given the power that reaches it.
using LdRunOutput = std::function<void(bool)>;

/// A compiled ladder script. A new one is empty, and its scan does nothing.
///
/// It needs nothing of the script that it was compiled from, but refers to the communication and
/// to the elements that the script names: it must not be scanned once one of them is gone. It can
/// be destroyed at any time outside a scan.
class LdRunScript {
public:
    /// Adds a step at the end.
    void BuildRunElements(const LdCircuit& circuit, const LdOperands& operands);

    /// Runs every output once: step by step, and within a step row by row from the left. Only the
    /// edges remember anything from one scan to the next.
    void RunLadderScan();

private:
    struct LdRunSeq {
        std::optional<std::size_t> junction; ///< that feeds it, in place of the bus bar
        std::vector<LdRunSwitch> switches;
    };

    struct LdRunParamConn {
        std::vector<LdRunSeq> inputs;
        std::optional<bool> power; ///< once it was evaluated in this scan
    };

    struct LdRunSentence {
        LdRunSeq sequence;
        LdRunOutput output;
    };

    bool Evaluate(const LdRunSeq& sequence);
    bool Evaluate(LdRunParamConn& junction);

    std::vector<LdRunParamConn> m_junctions;
    std::vector<LdRunSentence> m_sentences;
};

/// Compiles a script that passed ValidateLdPage. The scope's data set must be monitored already,
/// and the elements of the page must exist. If any step does not compile, the result is empty.
LdRunScript CompilePageLadder(const LdPage& script, Communication& communication,
                              MonitorScope scope);

} // namespace tessaro::runner
