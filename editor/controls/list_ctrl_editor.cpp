#include "editor/controls/list_ctrl_editor.h"

#include "editor/controls/combo_boxes.h"
#include "editor/controls/report_list.h"

#include <QLineEdit>

namespace tessaro::editor {

void ListCtrlEditor::Attach(ReportList& list, std::vector<Cell> columns)
{
    list.setItemDelegate(new ListCtrlEditor(list, std::move(columns)));
    list.setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed);
}

ListCtrlEditor::ListCtrlEditor(ReportList& list, std::vector<Cell> columns)
    : QStyledItemDelegate(&list)
    , m_list(list)
    , m_columns(std::move(columns))
{
    // Qt's own trigger for a click on the current cell waits to see whether a second follows.
    connect(&list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_columns[index.column()] != Cell::Fixed && !m_list.indexWidget(index))
            m_list.edit(index);
    });
}

QWidget* ListCtrlEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const
{
    const Cell cell = m_columns[index.column()];
    if (cell == Cell::Fixed)
        return nullptr;

    const auto store = [&list = m_list, index](const QString& text) {
        list.model()->setData(index, text);
    };
    if (cell == Cell::UserLevel) {
        auto* levels = new CCtrlUserLevel;
        levels->setParent(parent);
        connect(levels, &QComboBox::textActivated, store);
        return levels;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setEchoMode(cell == Cell::Password ? QLineEdit::Password : QLineEdit::Normal);
    connect(edit, &QLineEdit::textEdited, store);
    return edit;
}

void ListCtrlEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // This is also called for the editor's own changes, which must not move its caret.
    const QString text = index.data().toString();
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && edit->text() != text)
        edit->setText(text);
    if (auto* levels = dynamic_cast<CCtrlUserLevel*>(editor); levels && !text.isEmpty())
        levels->SetValue(text.toInt());
}

void ListCtrlEditor::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_columns[index.column()] == Cell::Password)
        option->text.fill(u'●');
}

} // namespace tessaro::editor
