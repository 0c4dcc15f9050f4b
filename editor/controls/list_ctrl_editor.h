#pragma once

#include <QStyledItemDelegate>

namespace tessaro::editor {

class ReportList;

/// Edits the cells of a list in place. A click or a key starts it, and every change reaches the
/// cell at once, so the list is complete whenever it is read.
class ListCtrlEditor : public QStyledItemDelegate {
public:
    enum class Cell { Fixed, Text, Password, UserLevel };

    /// Gives the list, which then owns it, an editor with one kind of cell for each column.
    static void Attach(ReportList& list, std::vector<Cell> columns);

private:
    ListCtrlEditor(ReportList& list, std::vector<Cell> columns);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

    ReportList& m_list;
    std::vector<Cell> m_columns;
};

} // namespace tessaro::editor
