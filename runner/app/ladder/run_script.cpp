#include "runner/app/ladder/run_script.h"

#include "common/ladder/circuit.h"
#include "common/ladder/script.h"
#include "runner/app/ladder/operands.h"
#include "runner/app/ladder/run_outputs.h"
#include "runner/app/ladder/run_switches.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaro::runner {

bool LdRunEdge::Pass(bool power)
{
    m_seen = power;
    return m_held.value_or(Fires(power));
}

void LdRunEdge::Remember()
{
    if (m_seen)
        m_previous = std::exchange(m_seen, std::nullopt);
}

bool LdRunEdge::Rejudge()
{
    const bool output = Fires(m_seen.value_or(false));
    return std::exchange(m_held, output) != output;
}

bool LdRunEdge::Fires(bool power) const
{
    return m_previous && *m_previous != power && power == m_rising;
}

LdRunStep::LdRunStep(const LdCircuit& circuit, LdOperands& operands)
    : m_junctions(circuit.junctionCount)
{
    for (const LdBranch& branch : circuit.branches) {
        LdRunSeq sequence;
        if (branch.from != LdBranch::kBusBar)
            sequence.junction = branch.from;
        const std::size_t firstEdge = m_edges.size();
        for (const LdElement* element : branch.switches)
            sequence.switches.push_back(CreateLdRunSwitch(*element, operands, m_edges));

        if (!branch.output) {
            LdRunParamConn& junction = m_junctions[branch.to];
            junction.inputs.push_back(std::move(sequence));
            for (std::size_t edge = firstEdge; edge < m_edges.size(); ++edge)
                junction.edges.push_back(m_edges[edge].get());
        } else if (LdRunOutput output = CreateLdRunOutput(*branch.output, operands))
            m_sentences.push_back({std::move(sequence), std::move(output)});
    }
    m_awaited = operands.TakePlcSources();
    if (!m_awaited.empty()) {
        for (const auto& edge : m_edges)
            edge->StartUnknown();
    }
    FindRings();
}

void LdRunStep::Run()
{
    if (!IsReady())
        return;
    for (LdRunParamConn& junction : m_junctions)
        junction.power.reset();
    for (const LdRunSentence& sentence : m_sentences)
        sentence.output(Evaluate(sentence.sequence));
    for (const auto& edge : m_edges)
        edge->Remember();
}

bool LdRunStep::IsReady()
{
    // Data, once there, stays until the step is compiled anew.
    std::erase_if(m_awaited, [](const auto& source) { return source->HasData(); });
    return m_awaited.empty();
}

bool LdRunStep::Evaluate(const LdRunSeq& sequence)
{
    // No short cut here: an edge must also see that there is no power.
    bool power = !sequence.junction || Evaluate(m_junctions[*sequence.junction]);
    for (const LdRunSwitch& next : sequence.switches)
        power = next(power);
    return power;
}

bool LdRunStep::Evaluate(LdRunParamConn& junction)
{
    if (!junction.power && junction.ring) {
        Settle(m_rings[*junction.ring]);
    } else if (!junction.power) {
        // Branches after the first that has power are not evaluated: their edges stand still.
        junction.power = std::ranges::any_of(
            junction.inputs, [this](const LdRunSeq& input) { return Evaluate(input); });
    }
    return *junction.power;
}

// In a ring, power can come round to a junction's first branch through a later one, so no branch
// has power first: every branch into the ring is evaluated, and each edge on them judges the power
// that reaches it once the ring stands still. The ring is worked out anew in rounds, its edges held
// at what they gave for the power of the round before (firing not at all in the first), until no
// edge changes. Where each edge's power comes from outside the ring or through edges that have
// settled, that takes a round for each edge and one more at most. An edge that switches off its own
// power never settles: the ring then keeps the power of the last of those rounds, and each edge
// remembers the power that reached it there.
void LdRunStep::Settle(const LdRunRing& ring)
{
    for (LdRunEdge* edge : ring.edges)
        edge->Hold(false);
    for (std::size_t round = 0; round <= ring.edges.size(); ++round) {
        Spread(ring);
        if (ring.edges.empty())
            return;
        for (const std::size_t member : ring.junctions) {
            for (const LdRunSeq& input : m_junctions[member].inputs)
                Evaluate(input);
        }
        std::size_t changed = 0;
        for (LdRunEdge* edge : ring.edges)
            changed += edge->Rejudge();
        if (changed == 0)
            break;
    }
    for (LdRunEdge* edge : ring.edges)
        edge->Release();
}

// Power comes into the ring from outside or from a held edge, as no junction of the drawing feeds
// itself, and then it only spreads: this takes as many passes as the ring has junctions at most.
void LdRunStep::Spread(const LdRunRing& ring)
{
    for (const std::size_t member : ring.junctions)
        m_junctions[member].power = false;
    for (bool spreading = true; std::exchange(spreading, false);) {
        for (const std::size_t member : ring.junctions) {
            LdRunParamConn& junction = m_junctions[member];
            if (!*junction.power
                && std::ranges::any_of(junction.inputs,
                                       [this](const LdRunSeq& input) { return Evaluate(input); })) {
                junction.power = true;
                spreading = true;
            }
        }
    }
}

void LdRunStep::FindRings()
{
    // reaches[a][b]: power can pass from junction a to junction b.
    const std::size_t count = m_junctions.size();
    std::vector<std::vector<bool>> reaches(count, std::vector<bool>(count));
    for (std::size_t to = 0; to < count; ++to) {
        for (const LdRunSeq& input : m_junctions[to].inputs) {
            if (input.junction)
                reaches[*input.junction][to] = true;
        }
    }
    for (std::size_t via = 0; via < count; ++via) {
        for (std::size_t from = 0; from < count; ++from) {
            for (std::size_t to = 0; reaches[from][via] && to < count; ++to)
                reaches[from][to] = reaches[from][to] || reaches[via][to];
        }
    }
    for (std::size_t first = 0; first < count; ++first) {
        if (!reaches[first][first] || m_junctions[first].ring)
            continue;
        LdRunRing& ring = m_rings.emplace_back();
        for (std::size_t member = first; member < count; ++member) {
            if (reaches[first][member] && reaches[member][first]) {
                m_junctions[member].ring = m_rings.size() - 1;
                ring.junctions.push_back(member);
                std::ranges::copy(m_junctions[member].edges, std::back_inserter(ring.edges));
            }
        }
    }
}

void LdRunScript::BuildRunElements(const LdCircuit& circuit, LdOperands& operands)
{
    m_steps.emplace_back(circuit, operands);
}

void LdRunScript::RunLadderScan()
{
    for (LdRunStep& step : m_steps)
        step.Run();
}

LdRunScript CompilePageLadder(const LdPage& script, Communication& communication,
                              MonitorScope scope)
{
    LdOperands operands(communication, scope);
    LdRunScript compiled;
    for (const LdStep& step : script.steps) {
        const std::optional<LdCircuit> circuit = CompileLdCircuit(step);
        if (!circuit)
            return {};
        compiled.BuildRunElements(*circuit, operands);
    }
    return compiled;
}

} // namespace tessaro::runner
