#include "runner/app/ladder/run_script.h"

#include "common/ladder/circuit.h"
#include "common/ladder/script.h"
#include "runner/app/ladder/operands.h"
#include "runner/app/ladder/run_outputs.h"
#include "runner/app/ladder/run_switches.h"

#include <algorithm>

namespace tessaro::runner {

void LdRunScript::BuildRunElements(const LdCircuit& circuit, const LdOperands& operands)
{
    const std::size_t firstJunction = m_junctions.size();
    m_junctions.resize(firstJunction + circuit.junctionCount);

    for (const LdBranch& branch : circuit.branches) {
        LdRunSeq sequence;
        if (branch.from != LdBranch::kBusBar)
            sequence.junction = firstJunction + branch.from;
        for (const LdElement* element : branch.switches)
            sequence.switches.push_back(CreateLdRunSwitch(*element, operands));

        if (!branch.output)
            m_junctions[firstJunction + branch.to].inputs.push_back(std::move(sequence));
        else if (LdRunOutput output = CreateLdRunOutput(*branch.output, operands))
            m_sentences.push_back({std::move(sequence), std::move(output)});
    }
}

void LdRunScript::RunLadderScan()
{
    for (LdRunParamConn& junction : m_junctions)
        junction.power.reset();
    for (const LdRunSentence& sentence : m_sentences)
        sentence.output(Evaluate(sentence.sequence));
}

bool LdRunScript::Evaluate(const LdRunSeq& sequence)
{
    // No short cut here: an edge must also see that there is no power.
    bool power = !sequence.junction || Evaluate(m_junctions[*sequence.junction]);
    for (const LdRunSwitch& next : sequence.switches)
        power = next(power);
    return power;
}

bool LdRunScript::Evaluate(LdRunParamConn& junction)
{
    // The branches after the first that has power are not evaluated, so their edges stand still.
    if (!junction.power)
        junction.power = std::ranges::any_of(
            junction.inputs, [this](const LdRunSeq& input) { return Evaluate(input); });
    return *junction.power;
}

LdRunScript CompilePageLadder(const LdPage& script, Communication& communication,
                              MonitorScope scope)
{
    const LdOperands operands(communication, scope);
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
