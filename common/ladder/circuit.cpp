#include "common/ladder/circuit.h"

#include "common/ladder/semi_packet_grid.h"

#include <algorithm>
#include <set>

namespace tessaro {
namespace {

using Branches = std::vector<LdBranch>;

void TraceRow(const SemiPacketRow& row, Branches& branches)
{
    LdBranch branch;
    bool open = true;
    for (const LdSemiPacket& packet : row) {
        if (packet.type == LdSemiPacket::Type::Switch) {
            branch.switches.push_back(packet.element);
        } else if (packet.type == LdSemiPacket::Type::Output) {
            branch.output = packet.element;
            branches.push_back(branch);
            open = false; // a coil passes nothing on, not even to a junction at its right edge
        } else if (packet.IsJunction()) {
            branch.to = packet.chain;
            if (open && packet.leftConnected)
                branches.push_back(branch);
            branch = LdBranch{packet.chain, {}};
            open = true;
        }
    }
}

// Whether some branches lead from one point to a junction, without passing the avoided one.
bool Feeds(const Branches& branches, int source, int target, std::optional<int> avoided = {})
{
    std::set<int> reached;
    std::vector<int> pending{source};
    while (!pending.empty()) {
        const int point = pending.back();
        pending.pop_back();
        for (const LdBranch& branch : branches) {
            if (branch.from == point && !branch.output && branch.to != avoided
                && reached.insert(branch.to).second)
                pending.push_back(branch.to);
        }
    }
    return reached.contains(target);
}

// A falling edge gives power in the scan after its own went, whatever reaches it then.
bool HasFallingEdge(const LdBranch& branch)
{
    return std::ranges::any_of(branch.switches, [](const LdElement* element) {
        return element->GetType() == LdElementType::NegativeEdge;
    });
}

// Whether power can come to a junction from the bus bar or from a falling edge, without passing the
// avoided one.
bool Supplied(const Branches& branches, int target, int avoided)
{
    return Feeds(branches, LdBranch::kBusBar, target, avoided)
        || std::ranges::any_of(branches, [&](const LdBranch& branch) {
               return !branch.output && branch.to != avoided && HasFallingEdge(branch)
                   && (branch.to == target || Feeds(branches, branch.to, target, avoided));
           });
}

bool HasLoop(const Branches& branches)
{
    return std::ranges::any_of(branches, [&branches](const LdBranch& branch) {
        return !branch.output && Feeds(branches, branch.to, branch.to);
    });
}

// A branch passes power to the right only, but a bare wire conducts both ways. That matters where
// its right end has a supply of its own, and there the two ends must be one junction.
void JoinWiredJunctions(Branches& branches)
{
    const auto conductsBackwards = [&branches](const LdBranch& branch) {
        return branch.switches.empty() && !branch.output
            && (branch.from == branch.to || Supplied(branches, branch.to, branch.from));
    };
    for (auto wire = std::ranges::find_if(branches, conductsBackwards); wire != branches.end();
         wire = std::ranges::find_if(branches, conductsBackwards)) {
        const int kept = wire->from;
        const int joined = wire->to;
        branches.erase(wire);
        for (LdBranch& branch : branches) {
            branch.from = branch.from == joined ? kept : branch.from;
            branch.to = branch.to == joined ? kept : branch.to;
        }
    }
}

// Contacts that a wire bridges lead from a joined junction back into it. They can bring it no power
// that it did not have, unless a falling edge among them gives it.
void DropBridgedBranches(Branches& branches)
{
    std::erase_if(branches, [all = branches](const LdBranch& branch) {
        return !branch.output && branch.from != LdBranch::kBusBar && !HasFallingEdge(branch)
            && !Supplied(all, branch.from, branch.to);
    });
}

} // namespace

std::optional<LdCircuit> CompileLdCircuit(const LdStep& step)
{
    if (step.elements.empty())
        return LdCircuit{};
    const std::optional<SemiPacketGrid> grid = BuildSemiPacketGrid(step);
    if (!grid || !CheckSemiPacketGrid(*grid))
        return std::nullopt;

    LdCircuit circuit{{}, grid->chainCount};
    for (const SemiPacketRow& row : grid->rows)
        TraceRow(row, circuit.branches);
    if (HasLoop(circuit.branches))
        return std::nullopt;

    JoinWiredJunctions(circuit.branches);
    DropBridgedBranches(circuit.branches);
    return circuit;
}

} // namespace tessaro
