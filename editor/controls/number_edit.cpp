#include "editor/controls/number_edit.h"

#include "platform/strings.h"

#include <QRegularExpressionValidator>

namespace tessaro::editor {
namespace {

void AcceptOnly(QLineEdit& edit, const QString& pattern)
{
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &edit));
}

} // namespace

NumberEdit::NumberEdit(Sign sign)
{
    AcceptOnly(*this, sign == Sign::Allowed ? u"-?[0-9]*"_s : u"[0-9]*"_s);
}

void NumberEdit::SetValue(std::int64_t value)
{
    setText(QString::number(value));
}

CDigitalEdit::CDigitalEdit()
{
    AcceptOnly(*this, u"[-.0-9]*"_s);
}

} // namespace tessaro::editor
