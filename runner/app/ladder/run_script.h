#pragma once

#include "runner/comm/variables/monitor_scope.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {
class LdPage;
struct LdCircuit;
} // namespace tessaro

namespace tessaro::runner {

class CacheVariate;
class Communication;
class LdOperands;

/// A contact or an edge: given the power that reaches it, it tells the power that leaves it.
using LdRunSwitch = std::function<bool(bool)>;

/// A coil or a function box, given the power that reaches it.
using LdRunOutput = std::function<void(bool)>;

/// What an edge remembers from one scan to the next: the power that reached it last time.
class LdRunEdge {
public:
    explicit LdRunEdge(bool rising)
        : m_rising(rising)
    {
    }

    /// May be asked more than once in a scan, and compares with the scans before.
    bool Pass(bool power);

    /// Ends a scan. An edge that was passed over in it keeps what it had.
    void Remember();

    /// In a step that waits for PLC values: the first power that reaches the edge is taken as how
    /// things stand, not as a change.
    void StartUnknown() { m_previous.reset(); }

    /// While a ring of junctions settles, the edge passes what it is held at, whatever reaches it.
    void Hold(bool output) { m_held = output; }

    /// Holds the edge at what it gives for the power that reached it last. True if that differs
    /// from what it was held at.
    bool Rejudge();

    void Release() { m_held.reset(); }

private:
    bool Fires(bool power) const;

    bool m_rising;
    std::optional<bool> m_previous = false;
    std::optional<bool> m_seen;
    std::optional<bool> m_held;
};

/// One compiled step.
class LdRunStep {
public:
    LdRunStep(const LdCircuit& circuit, LdOperands& operands);

    /// Does nothing while a PLC value that the step reads has not arrived.
    void Run();

private:
    struct LdRunSeq {
        std::optional<std::size_t> junction; ///< that feeds it, in place of the bus bar
        std::vector<LdRunSwitch> switches;
    };

    struct LdRunParamConn {
        std::vector<LdRunSeq> inputs;
        std::vector<LdRunEdge*> edges;   ///< on its inputs
        std::optional<bool> power;       ///< once it was evaluated in this scan
        std::optional<std::size_t> ring; ///< that it belongs to
    };

    /// Junctions that feed one another.
    struct LdRunRing {
        std::vector<std::size_t> junctions;
        std::vector<LdRunEdge*> edges; ///< on the branches that feed them
    };

    struct LdRunSentence {
        LdRunSeq sequence;
        LdRunOutput output;
    };

    bool IsReady();
    bool Evaluate(const LdRunSeq& sequence);
    bool Evaluate(LdRunParamConn& junction);
    void Settle(const LdRunRing& ring);
    void Spread(const LdRunRing& ring);
    void FindRings();

    std::vector<LdRunParamConn> m_junctions;
    std::vector<LdRunRing> m_rings;
    std::vector<LdRunSentence> m_sentences;
    std::vector<std::unique_ptr<LdRunEdge>> m_edges;
    std::vector<std::shared_ptr<const CacheVariate>> m_awaited; ///< PLC values not yet seen
};

/// A compiled ladder script. A new one is empty, and its scan does nothing.
///
/// It needs nothing of the script that it was compiled from, but refers to the communication and
/// to the elements that the script names: it must not be scanned once one of them is gone. It can
/// be destroyed at any time outside a scan.
class LdRunScript {
public:
    /// Adds a step at the end.
    void BuildRunElements(const LdCircuit& circuit, LdOperands& operands);

    /// Runs every output once: step by step, and within a step row by row from the left. Only the
    /// edges remember anything from one scan to the next.
    void RunLadderScan();

private:
    std::vector<LdRunStep> m_steps;
};

/// Compiles a script that passed ValidateLdPage. The scope's data set must be monitored already,
/// and the elements of the page must exist. If any step does not compile, the result is empty.
LdRunScript CompilePageLadder(const LdPage& script, Communication& communication,
                              MonitorScope scope);

} // namespace tessaro::runner
