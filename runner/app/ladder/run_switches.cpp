#include "runner/app/ladder/run_switches.h"

namespace tessaro::runner {
namespace {

using LdRnCondition = std::function<bool()>;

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

LdRnCondition CreateCondition(const LdCondition& condition, LdOperands& operands)
{
    if (condition.type == LdConditionType::Var) {
        const LdSource bit = operands.ResolveOperand(condition.left, BitAccess::Yes);
        return [=] { return bit && bit->ReadBit() == true; };
    }

    const LdSource left = operands.ResolveOperand(condition.left);
    const LdSource right = operands.ResolveOperand(condition.right);
    return [=, type = condition.type] {
        const std::optional<std::uint16_t> a = left ? left->Read16() : std::nullopt;
        const std::optional<std::uint16_t> b = right ? right->Read16() : std::nullopt;
        return a && b && Compare(type, *a, *b);
    };
}

LdRunSwitch CreateContactA(const LdRnCondition& condition)
{
    return [condition](bool power) { return power && condition(); };
}

LdRunSwitch CreateContactB(const LdRnCondition& condition)
{
    return [condition](bool power) { return power && !condition(); };
}

} // namespace

LdRunSwitch CreateLdRunSwitch(const LdElement& element, LdOperands& operands,
                              std::vector<std::unique_ptr<LdRunEdge>>& edges)
{
    if (!element.IsContact()) {
        LdRunEdge* edge = edges
                              .emplace_back(std::make_unique<LdRunEdge>(
                                  element.GetType() == LdElementType::PositiveEdge))
                              .get();
        return [edge](bool power) { return edge->Pass(power); };
    }
    const LdRnCondition condition = CreateCondition(element.GetCondition().value(), operands);
    return element.GetType() == LdElementType::ACondition ? CreateContactA(condition)
                                                          : CreateContactB(condition);
}

} // namespace tessaro::runner
