#include "common/visuals/ui_info.h"

namespace tessaro {
namespace {

std::uint64_t g_nameRevision = 0;

} // namespace

bool IsValidElementName(QStringView name)
{
    const auto mayFollow = [](QChar c) { return c.isLetter() || c.isDigit() || c == u'_'; };
    return name.isEmpty() || (name.front().isLetter() && std::ranges::all_of(name, mayFollow));
}

bool ElementName::Set(const QString& text)
{
    if (!IsValidElementName(text))
        return false;
    if (text != m_text) {
        m_text = text;
        ++g_nameRevision;
    }
    return true;
}

std::uint64_t ElementName::Revision()
{
    return g_nameRevision;
}

} // namespace tessaro
