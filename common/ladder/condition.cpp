#include "common/ladder/condition.h"

#include "common/ladder/checker.h"

namespace tessaro {
namespace {

struct Operator {
    QStringView text;
    LdConditionType type;
};

// In the order in which they are looked for: "<" and ">" are part of longer ones.
constexpr Operator kOperators[] = {
    {u"<=", LdConditionType::Le}, {u"==", LdConditionType::Eq}, {u">=", LdConditionType::Ge},
    {u"<>", LdConditionType::Ne}, {u"<", LdConditionType::Lo},  {u">", LdConditionType::Gr},
};

} // namespace

QString LdCondition::Describe() const
{
    for (const Operator& op : kOperators) {
        if (op.type == type)
            return u"%1 %2 %3"_s.arg(left, op.text, right);
    }
    return left;
}

bool LdCondition::Validate(const LdChecker& checker)
{
    if (type == LdConditionType::Var)
        return checker.CheckOperand(left, LdOperandKind::Bit, LdAccess::Read);
    return checker.CheckOperand(left, LdOperandKind::Word, LdAccess::Read)
        && checker.CheckOperand(right, LdOperandKind::Word, LdAccess::Read);
}

std::optional<LdCondition> ParseLdCondition(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const Operator& op : kOperators) {
        if (const qsizetype at = text.indexOf(op.text); at >= 0)
            return LdCondition{op.type, text.first(at).trimmed(),
                               text.sliced(at + op.text.size()).trimmed()};
    }
    return LdCondition{LdConditionType::Var, text, {}};
}

} // namespace tessaro
