#include "editor/controls/refusal.h"

#include "common/base/numbers.h"
#include "platform/message_box.h"

namespace tessaro::editor {

namespace {

bool Focus(QWidget* field)
{
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    return false;
}

} // namespace

bool Refuse(QWidget* field, QStringView message)
{
    ShowWarning(message);
    return Focus(field);
}

bool RefuseWithError(QStringView message)
{
    ShowError(message, u"Error");
    return false;
}

bool RefuseWithError(QWidget* field, QStringView message)
{
    RefuseWithError(message);
    return Focus(field);
}

bool Require(QLineEdit* field, QStringView whenEmpty)
{
    return !field->text().isEmpty() || Refuse(field, whenEmpty);
}

bool Require(QComboBox* field, QStringView whenEmpty)
{
    return !field->currentText().isEmpty() || Refuse(field, whenEmpty);
}

std::optional<std::int64_t> ReadNumber(QLineEdit* field, std::int64_t least, std::int64_t most)
{
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(field->text());
    if (number && least <= *number && *number <= most)
        return number;
    Refuse(field, u"请输入 %1 到 %2 之间的整数！"_s.arg(least).arg(most));
    return std::nullopt;
}

} // namespace tessaro::editor
