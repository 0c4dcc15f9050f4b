#include "editor/controls/choices.h"

namespace tessaro::editor {

void FillComboBox(QComboBox& box, const QStringList& texts, const QString& selected)
{
    box.clear();
    box.addItems(texts);
    int index = box.findText(selected, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0 && !selected.isEmpty())
        index = box.findText(selected, Qt::MatchStartsWith);
    box.setCurrentIndex(index);
}

EditableComboBox::EditableComboBox(const QStringList& texts, const QString& selected)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // it would turn a typed "页面_1" into "页面_10"
    FillComboBox(*this, texts, selected);
}

} // namespace tessaro::editor
