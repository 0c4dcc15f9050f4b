#include "runner/app/elements/edits.h"

#include "runner/app/dialogs/input_dialog.h"

namespace tessaro::runner {
namespace {

constexpr int kMostBytesShown = 200;

template <typename Number, typename Bits>
std::optional<QString> Decimal(std::optional<Bits> bits)
{
    if (!bits)
        return std::nullopt;
    return QString::number(static_cast<Number>(*bits));
}

std::optional<QString> ReadAsText(const CacheVariate& variable, DataTypeMask type)
{
    switch (type) {
    case DataTypeMask::Word:
        return Decimal<std::int16_t>(variable.Read16());
    case DataTypeMask::UnsignedWord:
        return Decimal<std::uint16_t>(variable.Read16());
    case DataTypeMask::DoubleWord:
        return Decimal<std::int32_t>(variable.Read32());
    case DataTypeMask::UnsignedDoubleWord:
        return Decimal<std::uint32_t>(variable.Read32());
    default:
        return u"?"_s;
    }
}

} // namespace

void PRElement_EditNumeric::OnMouseDown(CCanvas&, Point)
{
    if (!MayOperate(m_record.level, m_record.readOnly))
        return;
    const DataFormat& format = m_record.format;
    if (const auto value =
            InputValue({format.type, format.limited, format.minimum, format.maximum}))
        Write(*value);
}

bool PRElement_EditNumeric::ShowValue(const CacheVariate& variable)
{
    const std::optional<QString> text = ReadAsText(variable, m_record.format.type);
    return text && ChangeField(m_record.visual.info.text.text, *text);
}

void PRElement_EditString::OnMouseDown(CCanvas&, Point)
{
    if (!MayOperate(m_record.level, m_record.readOnly))
        return;
    if (const auto value = InputValue({.type = DataTypeMask::Text, .textLength = TextLength()}))
        Write(*value);
}

bool PRElement_EditString::ShowValue(const CacheVariate& variable)
{
    // The text ends at the first zero byte, if it does not fill its registers.
    const auto bytes = variable.ReadBytes(std::min<int>(TextLength(), kMostBytesShown));
    return bytes
        && ChangeField(m_record.visual.info.text.text, QString::fromUtf8(bytes->constData()));
}

std::uint16_t PRElement_EditString::TextLength() const
{
    return std::max<std::int16_t>(m_record.address.bit, 0);
}

} // namespace tessaro::runner
