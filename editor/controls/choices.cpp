#include "editor/controls/choices.h"

namespace tessaro::editor {

void FillComboBox(QComboBox& box, const QStringList& texts, const QString& selected)
{
    box.clear();
    box.addItems(texts);
    box.setCurrentIndex(box.findText(selected));
}

EditableComboBox::EditableComboBox(const QStringList& texts, const QString& selected)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // it would turn a typed "页面_1" into "页面_10"
    FillComboBox(*this, texts, selected);
    setEditText(selected);
}

} // namespace tessaro::editor
