#include "runner/app/ladder/run_switches.h"

#include <utility>

namespace tessaro::runner {
namespace {

bool Compare(LdConditionType type, std::uint16_t left, std::uint16_t right)
{
    switch (type) {
    case LdConditionType::Le:
        return left <= right;
    case LdConditionType::Eq:
        return left == right;
    case LdConditionType::Ge:
        return left >= right;
    case LdConditionType::Lo:
        return left < right;
    case LdConditionType::Gr:
        return left > right;
    default:
        return left != right;
    }
}

LdRunSwitch CreateContact(const LdCondition& condition, bool closedWhen, const LdOperands& operands)
{
    if (condition.type == LdConditionType::Var) {
        const LdSource bit = operands.ResolveOperand(condition.left, BitAccess::Yes);
        return [=](bool power) { return power && (bit && bit->ReadBit() == true) == closedWhen; };
    }

    const LdSource left = operands.ResolveOperand(condition.left);
    const LdSource right = operands.ResolveOperand(condition.right);
    return [=, type = condition.type](bool power) {
        const std::optional<std::uint16_t> a = left ? left->Read16() : std::nullopt;
        const std::optional<std::uint16_t> b = right ? right->Read16() : std::nullopt;
        return power && (a && b && Compare(type, *a, *b)) == closedWhen;
    };
}

LdRunSwitch CreateEdge(bool towards)
{
    return [towards, previous = false](bool power) mutable {
        return std::exchange(previous, power) != power && power == towards;
    };
}

} // namespace

LdRunSwitch CreateLdRunSwitch(const LdElement& element, const LdOperands& operands)
{
    if (!element.IsContact())
        return CreateEdge(element.GetType() == LdElementType::PositiveEdge);
    return CreateContact(element.GetCondition().value(),
                         element.GetType() == LdElementType::ACondition, operands);
}

} // namespace tessaro::runner
