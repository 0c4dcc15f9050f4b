#include "runner/app/dialogs/input_dialog.h"

#include "common/base/numbers.h"

#include <QApplication>

#include <limits>

namespace tessaro::runner {

CDlgInputData::CDlgInputData(QWidget* parent, const InputRequest& request)
    : FormDialog(parent, u"输入数据"_s, u"确  定"_s)
    , m_request(request)
    , m_line(AddLine(u"输入数据："_s))
{
}

bool CDlgInputData::Apply()
{
    switch (m_request.type) {
    case DataTypeMask::Word:
        return ApplyNumber<std::int16_t>();
    case DataTypeMask::UnsignedWord:
        return ApplyNumber<std::uint16_t>();
    case DataTypeMask::DoubleWord:
        return ApplyNumber<std::int32_t>();
    case DataTypeMask::UnsignedDoubleWord:
        return ApplyNumber<std::uint32_t>();
    case DataTypeMask::Text:
        return ApplyText();
    default:
        return true; // a damaged file's type: the value stays one that is never written
    }
}

bool CDlgInputData::ApplyText()
{
    const QByteArray text = m_line->text().toUtf8();
    if (text.size() > m_request.textLength)
        return Refuse(
            m_line,
            u"文字长度超过最大长度 %1 字节（一个汉字占 3 字节）！"_s.arg(m_request.textLength));

    m_value = DataValue::Text(text, m_request.textLength);
    return true;
}

template <typename Number>
bool CDlgInputData::ApplyNumber()
{
    using Limits = std::numeric_limits<Number>;

    if (m_line->text().isEmpty())
        return Refuse(m_line, u"输入数据不能为空！"_s);

    // Both refusals name the element's range when it has one, and the type's otherwise.
    const bool limited = m_request.checkRange;
    const Number minimum = limited ? static_cast<Number>(m_request.minimum) : Limits::min();
    const Number maximum = limited ? static_cast<Number>(m_request.maximum) : Limits::max();

    const std::optional<Number> number = ParseNumber<Number>(m_line->text());
    if (!number)
        return Refuse(m_line, u"请输入 %1 ~ %2 之间的整数！"_s.arg(minimum).arg(maximum));
    if (limited && (*number < minimum || *number >= maximum))
        return Refuse(m_line, u"数据不在许可范围内: %1 ~ %2 !"_s.arg(minimum).arg(maximum));

    m_value = {m_request.type, static_cast<std::make_unsigned_t<Number>>(*number)};
    return true;
}

std::optional<DataValue> InputValue(const InputRequest& request)
{
    CDlgInputData dialog(QApplication::activeWindow(), request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetValue();
}

} // namespace tessaro::runner
