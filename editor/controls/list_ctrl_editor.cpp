#include "editor/controls/list_ctrl_editor.h"

#include "editor/controls/combo_boxes.h"
#include "editor/controls/report_list.h"

#include <QLineEdit>

namespace tessaro::editor {

ListCtrlEditor& ListCtrlEditor::Attach(ReportList& list, std::vector<Cell> columns)
{
    auto* editor = new ListCtrlEditor(list, std::move(columns));
    list.setItemDelegate(editor);
    list.setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed);
    return *editor;
}

void ListCtrlEditor::SetPassword(int row, int column, const QString& password)
{
    StorePassword(row, column, password);
}

void ListCtrlEditor::StorePassword(int row, int column, const QString& password) const
{
    m_passwords[{row, column}] = password;
    m_list.model()->setData(m_list.model()->index(row, column),
                            password.isEmpty() ? QString() : u"●●●●●●"_s);
}

QString ListCtrlEditor::Password(int row, int column) const
{
    const auto found = m_passwords.find({row, column});
    return found == m_passwords.end() ? QString() : found->second;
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
    if (cell == Cell::Password) {
        edit->setEchoMode(QLineEdit::Password);
        connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
            StorePassword(index.row(), index.column(), text);
        });
    } else {
        connect(edit, &QLineEdit::textEdited, store);
    }
    return edit;
}

void ListCtrlEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // This is also called for the editor's own changes, which must not move its caret.
    const QString text = m_columns[index.column()] == Cell::Password
        ? Password(index.row(), index.column())
        : index.data().toString();
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && edit->text() != text)
        edit->setText(text);
    if (auto* levels = dynamic_cast<CCtrlUserLevel*>(editor); levels && !text.isEmpty())
        levels->SetValue(text.toInt());
}

// A closing editor hands Qt its text for the cell, which a password must not reach.
void ListCtrlEditor::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    if (m_columns[index.column()] != Cell::Password)
        QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace tessaro::editor
