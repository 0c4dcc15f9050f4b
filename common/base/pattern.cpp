#include "common/base/pattern.h"

namespace tessaro {

bool Pattern::Match(QStringView text, qsizetype& position)
{
    const QStringView rest = text.sliced(position);
    const std::optional<qsizetype> length = Accept(rest);
    m_matched = rest.first(length.value_or(0));
    position += m_matched.size();
    return length.has_value();
}

PatternConst::PatternConst(QStringView literal)
    : m_literal(literal)
{
}

std::optional<qsizetype> PatternConst::Accept(QStringView text)
{
    if (!text.startsWith(m_literal))
        return std::nullopt;
    return m_literal.size();
}

PatternInString::PatternInString(QStringView set)
    : m_set(set)
{
}

std::optional<qsizetype> PatternInString::Accept(QStringView text)
{
    if (text.isEmpty() || !m_set.contains(text.front()))
        return std::nullopt;
    return 1;
}

std::optional<qsizetype> PatternEndLine::Accept(QStringView text)
{
    if (!text.isEmpty())
        return std::nullopt;
    return 0;
}

} // namespace tessaro
