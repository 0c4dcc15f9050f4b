#include "runner/app/ladder/run_script.h"

#include "common/ladder/circuit.h"
#include "common/ladder/script.h"
#include "runner/app/ladder/operands.h"
#include "runner/app/ladder/run_outputs.h"
#include "runner/app/ladder/run_switches.h"

#include <algorithm>
#include <utility>

namespace tessaro::runner {

bool LdRunEdge::Pass(bool power)
{
    m_seen = power;
    return m_previous && *m_previous != power && power == m_rising;
}

void LdRunEdge::Remember()
{
    if (m_seen)
        m_previous = std::exchange(m_seen, std::nullopt);
}

LdRunStep::LdRunStep(const LdCircuit& circuit, LdOperands& operands)
    : m_junctions(circuit.junctionCount)
{
    for (const LdBranch& branch : circuit.branches) {
        LdRunSeq sequence;
        if (branch.from != LdBranch::kBusBar)
            sequence.junction = branch.from;
        for (const LdElement* element : branch.switches)
            sequence.switches.push_back(CreateLdRunSwitch(*element, operands, m_edges));

        if (!branch.output)
            m_junctions[branch.to].inputs.push_back(std::move(sequence));
        else if (LdRunOutput output = CreateLdRunOutput(*branch.output, operands))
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
    // The branches after the first that has power are not evaluated, so their edges stand still.
    if (!junction.power && junction.ring)
        Settle(m_rings[*junction.ring]);
    else if (!junction.power)
        junction.power = std::ranges::any_of(
            junction.inputs, [this](const LdRunSeq& input) { return Evaluate(input); });
    return *junction.power;
}

// Power goes round the ring until it stands still. It comes into the ring from outside, as no
// junction of a valid step feeds itself, and it only spreads, so this takes as many rounds as the
// ring has junctions at most. A falling edge in the ring lets power pass while none has yet reached
// it in this scan.
void LdRunStep::Settle(const std::vector<std::size_t>& ring)
{
    for (const std::size_t member : ring)
        m_junctions[member].power = false;
    for (bool spreading = true; std::exchange(spreading, false);) {
        for (const std::size_t member : ring) {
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
        std::vector<std::size_t>& ring = m_rings.emplace_back();
        for (std::size_t member = first; member < count; ++member) {
            if (reaches[first][member] && reaches[member][first]) {
                m_junctions[member].ring = m_rings.size() - 1;
                ring.push_back(member);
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
