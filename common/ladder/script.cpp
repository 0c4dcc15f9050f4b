#include "common/ladder/script.h"

#include "common/ladder/circuit.h"

namespace tessaro {

void LdPage::TakeFrom(LdPage& other)
{
    steps = std::exchange(other.steps, {});
}

bool ValidateLdStep(LdStep& step, const LdChecker& checker)
{
    for (const auto& element : step.elements)
        element->Validate(checker);
    return CompileLdCircuit(step).has_value();
}

bool ValidateLdPage(LdPage& script)
{
    if (!script.checker)
        return false;
    for (LdStep& step : script.steps)
        step.valid = ValidateLdStep(step, *script.checker);
    return std::ranges::all_of(script.steps, &LdStep::valid);
}

} // namespace tessaro
