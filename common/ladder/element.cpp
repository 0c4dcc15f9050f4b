#include "common/ladder/element.h"

#include "common/ladder/checker.h"

namespace tessaro {

LdElement::LdElement(LdElementType type)
    : m_type(type)
    , m_valid(!HasExpression())
{
}

bool LdElement::IsContact() const
{
    return m_type == LdElementType::ACondition || m_type == LdElementType::BCondition;
}

bool LdElement::IsOutput() const
{
    return m_type == LdElementType::Coil || m_type == LdElementType::Function;
}

int LdElement::GetWidth() const
{
    if (IsVLine())
        return 0;
    return m_type == LdElementType::Function ? 2 : 1;
}

bool LdElement::Overlaps(const LdCellRect& cells) const
{
    const int width = IsVLine() ? 1 : GetWidth();
    return cells.row <= row && row < cells.row + cells.height && cells.column < column + width
        && column < cells.column + cells.width;
}

QString LdElement::GetExpression() const
{
    if (m_condition)
        return m_condition->Describe();
    return m_command ? m_command->Serialize() : m_coilVariable;
}

void LdElement::SetExpression(const QString& text)
{
    if (IsContact())
        m_condition = ParseLdCondition(text);
    else if (m_type == LdElementType::Coil)
        m_coilVariable = text;
    else if (m_type == LdElementType::Function)
        m_command.emplace(text);
    m_valid = !HasExpression();
}

QString LdElement::Describe() const
{
    return m_command ? m_command->Describe() : GetExpression();
}

void LdElement::Validate(const LdChecker& checker)
{
    if (IsContact())
        m_valid = m_condition && m_condition->Validate(checker);
    else if (m_type == LdElementType::Coil)
        m_valid = checker.CheckOperand(m_coilVariable, LdOperandKind::Bit, LdAccess::Write);
    else if (m_type == LdElementType::Function)
        m_valid = m_command && m_command->Validate(checker);
}

std::unique_ptr<LdElement> CreateLdElement(LdElementType type)
{
    if (type < LdElementType::HLine || type > LdElementType::Function)
        return nullptr;
    return std::make_unique<LdElement>(type);
}

} // namespace tessaro
