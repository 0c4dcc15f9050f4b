#include "common/base/xml_writer.h"

namespace tessaro {
namespace {

bool CanXmlHold(QStringView text, qsizetype index)
{
    const QChar c = text[index];
    if (c.isHighSurrogate())
        return index + 1 < text.size() && text[index + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return index > 0 && text[index - 1].isHighSurrogate();
    return c == u'\t' || c == u'\n' || c == u'\r' || (c >= u' ' && c.unicode() <= 0xFFFD);
}

} // namespace

QString EscapeXmlText(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (CanXmlHold(text, i))
            escaped += text[i];
    }
    return escaped.replace(u'&', u"&amp;"_s)
        .replace(u'\'', u"&apos;"_s)
        .replace(u'"', u"&quot;"_s)
        .replace(u'<', u"&lt;"_s)
        .replace(u'>', u"&gt;"_s);
}

void WriteXmlDeclaration(QString& file)
{
    file.append(uR"(<?xml version="1.0" encoding="UTF-16"?>)"_s).append(kXmlLineEnd);
}

QString FormatStartTag(QStringView tag)
{
    return FormatElementWithAttributes(tag, {}).append(kXmlLineEnd);
}

QString FormatStartTagWithIntAttr(QStringView tag, QStringView attribute, int value)
{
    return FormatElementWithAttributes(tag, {{attribute, QString::number(value)}})
        .append(kXmlLineEnd);
}

QString FormatEndTag(QStringView tag)
{
    return u"</%1>%2"_s.arg(EscapeXmlText(tag), kXmlLineEnd);
}

QString FormatSectionEndTag(QStringView tag)
{
    return FormatEndTag(tag).append(kXmlLineEnd);
}

QString FormatEmptyElement(QStringView tag, QStringView attribute, QStringView value)
{
    return uR"(<%1 %2="%3" />%4)"_s.arg(EscapeXmlText(tag), EscapeXmlText(attribute),
                                        EscapeXmlText(value), kXmlLineEnd);
}

QString FormatTextElement(QStringView tag, QStringView text)
{
    return FormatElementWithAttributes(tag, {}) + EscapeXmlText(text) + FormatEndTag(tag);
}

QString FormatUIntElement(QStringView tag, std::uint32_t value)
{
    return FormatTextElement(tag, QString::number(value));
}

QString
FormatElementWithAttributes(QStringView tag,
                            std::initializer_list<std::pair<QStringView, QString>> attributes)
{
    QString piece = u'<' + EscapeXmlText(tag);
    for (const auto& [name, value] : attributes)
        piece += uR"( %1="%2")"_s.arg(EscapeXmlText(name), EscapeXmlText(value));
    return piece + u'>';
}

} // namespace tessaro
