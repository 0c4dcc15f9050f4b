#include "common/model/elements/property_formats.h"

#include "common/visuals/fonts_manager.h"

namespace tessaro {

QString FormatValue(const QString& value)
{
    return value;
}

void ParseValue(const QString& text, QString& value)
{
    value = text;
}

QString FormatValue(bool flag)
{
    return flag ? u"1"_s : u"0"_s;
}

void ParseValue(const QString& text, bool& flag)
{
    flag = text == u"1";
}

QString FormatValue(Color color)
{
    return QString::number(color.value);
}

void ParseValue(const QString& text, Color& color)
{
    color = {LeadingNumber<std::uint32_t>(text)};
}

QString FormatValue(const Rect& rect)
{
    return QString::asprintf("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
}

void ParseValue(const QString& text, Rect& rect)
{
    int* const sides[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    const std::vector<std::int64_t> numbers = ScanNumbers(text, u",,,");
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *sides[i] = static_cast<int>(numbers[i]);
}

QString FormatValue(const PlcAddress& address)
{
    return FormatAddress(address);
}

void ParseValue(const QString& text, PlcAddress& address)
{
    address = ParseAddress(text).value_or(PlcAddress{});
}

QString FormatValue(const DataFormat& format)
{
    std::pair last(format.minimum, format.maximum);
    if (format.type == DataTypeMask::Bool)
        last = {0, 0};
    else if (format.type == DataTypeMask::Text)
        last = {0, format.textLength};
    return QStringList{QString::number(static_cast<int>(format.type)),
                       QString::number(format.style), FormatValue(format.limited),
                       FormatValue(last.first), FormatValue(last.second)}
        .join(u',');
}

void ParseValue(const QString& text, DataFormat& format)
{
    const QStringList fields = SplitByComma(text);
    format.type = LeadingNumber<DataTypeMask>(fields.value(0));
    format.style = LeadingNumber<std::uint8_t>(fields.value(1));
    format.limited = LeadingNumber(fields.value(2)) == 1;
    if (format.type == DataTypeMask::Text) {
        format.textLength = LeadingNumber<std::uint16_t>(fields.value(4));
    } else if (format.type != DataTypeMask::Bool) {
        format.minimum = LeadingNumber(fields.value(3));
        format.maximum = LeadingNumber(fields.value(4));
    }
}

QString FormatValue(FontIndex font)
{
    const FontDescription described =
        GetFontsManager().Describe(font.index).value_or(FontDescription{});
    return QString::number(described.pointSize) + u',' + FormatValue(described.bold);
}

void ParseValue(const QString& text, FontIndex font)
{
    const auto [size, bold] = SplitAtChar(text, u',');
    font.index = GetFontsManager().GetFont(LeadingNumber(size), bold == u"1");
}

QString FormatValue(PictureIndex picture)
{
    return GetPicturesManager().GetPictureName(picture.index);
}

void ParseValue(const QString& text, PictureIndex picture)
{
    picture.index = GetPicturesManager().ReservePictureIndex(text);
}

} // namespace tessaro
