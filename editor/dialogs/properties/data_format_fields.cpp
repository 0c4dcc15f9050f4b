#include "editor/dialogs/properties/data_format_fields.h"

#include "editor/controls/refusal.h"

#include <QCheckBox>

namespace tessaro::editor {
namespace {

struct Range {
    std::int64_t least;
    std::int64_t most;
};

bool IsUnsigned(DataTypeMask type)
{
    return type == DataTypeMask::UnsignedWord || type == DataTypeMask::UnsignedDoubleWord;
}

Range StoredRange(const DataFormat& format)
{
    if (IsUnsigned(format.type))
        return {static_cast<std::uint32_t>(format.minimum),
                static_cast<std::uint32_t>(format.maximum)};
    return {format.minimum, format.maximum};
}

Range RangeOf(DataTypeMask type)
{
    switch (type) {
    case DataTypeMask::UnsignedWord:
        return {0, UINT16_MAX};
    case DataTypeMask::DoubleWord:
        return {INT32_MIN, INT32_MAX};
    case DataTypeMask::UnsignedDoubleWord:
        return {0, UINT32_MAX};
    default:
        return {INT16_MIN, INT16_MAX};
    }
}

// That of a signed type is symmetrical.
Range DefaultRange(DataTypeMask type)
{
    const auto [least, most] = RangeOf(type);
    return {std::max(least, -most), most};
}

// An empty field stands for 0.
bool ReadLimit(QLineEdit* edit, DataTypeMask type, std::int32_t& limit)
{
    const auto [least, most] = RangeOf(type);
    const std::optional<std::int64_t> number =
        edit->text().isEmpty() ? 0 : ReadNumber(edit, least, most);
    if (number)
        limit = static_cast<std::int32_t>(*number);
    return number.has_value();
}

} // namespace

DataFormatFields::DataFormatFields(Form form, const DataFormat& format)
    : m_type(form.Add<CCtrlDataType>(u"数据类型:"))
    , m_limited(form.Add<QCheckBox>({}, u"限制数据范围"_s))
    , m_minimum(form.Add<NumberEdit>(u"最小值:", NumberEdit::Sign::Allowed))
    , m_maximum(form.Add<NumberEdit>(u"最大值:", NumberEdit::Sign::Allowed))
{
    m_type->ShowValue(format.type, DataTypeName(format.type));
    m_limited->setChecked(format.limited);
    ShowRange(format);

    const auto reset = [*this] { ResetRangeDefaults(); };
    QObject::connect(m_type, &QComboBox::currentIndexChanged, reset);
    QObject::connect(m_limited, &QCheckBox::toggled, reset);
}

bool DataFormatFields::ReadDataFormat(DataFormat& format) const
{
    DataFormat entered = format;
    entered.type = Type();
    entered.limited = m_limited->isChecked();
    if (entered.limited
        && !(ReadLimit(m_minimum, entered.type, entered.minimum)
             && ReadLimit(m_maximum, entered.type, entered.maximum)))
        return false;
    format = entered;
    return true;
}

void DataFormatFields::ShowRange(const DataFormat& format) const
{
    m_minimum->setEnabled(format.limited);
    m_maximum->setEnabled(format.limited);
    if (format.type == Type()) {
        m_minimum->SetValue(StoredRange(format).least);
        m_maximum->SetValue(StoredRange(format).most);
    }
}

void DataFormatFields::ResetRangeDefaults() const
{
    const bool limited = m_limited->isChecked();
    const auto [least, most] = DefaultRange(Type());
    for (const auto& [edit, limit] : {std::pair(m_minimum, least), std::pair(m_maximum, most)}) {
        edit->setEnabled(limited);
        edit->setText(limited ? QString::number(limit) : QString());
    }
}

bool HasSoundRange(const DataFormat& format)
{
    const auto [least, most] = StoredRange(format);
    return !format.limited || least < most;
}

} // namespace tessaro::editor
