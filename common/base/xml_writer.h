#pragma once

#include "platform/strings.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

// Our XML files are put together from these pieces and saved with SaveUtf16File. There is no
// indentation, lines end in CR LF, and every name and text is escaped.

namespace tessaro {

inline constexpr QStringView kXmlLineEnd = u"\r\n";

/// Replaces the five markup characters by their entities, and leaves out any character that XML
/// cannot hold, since a single one would make the whole file unreadable. Line breaks stay as they
/// are; the reader gives each back as LF.
QString EscapeXmlText(QStringView text);

/// Appends the first line of a file.
void WriteXmlDeclaration(QString& file);

/// <tag>
QString FormatStartTag(QStringView tag);

/// <tag attribute="-1">
QString FormatStartTagWithIntAttr(QStringView tag, QStringView attribute, int value);

/// </tag>
QString FormatEndTag(QStringView tag);

/// </tag> and an empty line
QString FormatSectionEndTag(QStringView tag);

/// <tag attribute="value" />
QString FormatEmptyElement(QStringView tag, QStringView attribute, QStringView value);

/// <tag>text</tag>
QString FormatTextElement(QStringView tag, QStringView text);

/// <tag>1</tag>
QString FormatUIntElement(QStringView tag, std::uint32_t value);

/// <tag one="1" other="2">, the only piece without a line end
QString
FormatElementWithAttributes(QStringView tag,
                            std::initializer_list<std::pair<QStringView, QString>> attributes);

} // namespace tessaro
