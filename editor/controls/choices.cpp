#include "editor/controls/choices.h"

namespace tessaro::editor {

void SelectText(QComboBox& box, const QString& text)
{
    int index = box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0 && !text.isEmpty())
        index = box.findText(text, Qt::MatchStartsWith);
    box.setCurrentIndex(index);
}

void FillComboBox(QComboBox& box, const QStringList& texts, const QString& selected)
{
    box.clear();
    box.addItems(texts);
    SelectText(box, selected);
}

EditableComboBox::EditableComboBox(const QStringList& texts, const QString& selected)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // it would turn a typed "页面_1" into "页面_10"
    FillComboBox(*this, texts, selected);
}

} // namespace tessaro::editor
