#pragma once

#include <QStyledItemDelegate>

#include <map>

namespace tessaro::editor {

class ReportList;

/// Edits the cells of a list in place. A click or a key starts it, and every change reaches the
/// cell at once, so the list is complete whenever it is read.
///
/// A password is kept here, by row and column, and given to its cell's editor alone: the list holds
/// the same mask for any password, so that neither its model nor what it tells the accessibility
/// tree gives one away, nor even its length.
class ListCtrlEditor : public QStyledItemDelegate {
public:
    enum class Cell { Fixed, Text, Password, UserLevel };

    /// Gives the list, which then owns it, an editor with one kind of cell for each column.
    static ListCtrlEditor& Attach(ReportList& list, std::vector<Cell> columns);

    void SetPassword(int row, int column, const QString& password);
    QString Password(int row, int column) const;

private:
    ListCtrlEditor(ReportList& list, std::vector<Cell> columns);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void StorePassword(int row, int column, const QString& password) const;

    ReportList& m_list;
    std::vector<Cell> m_columns;
    // The cell editors, which Qt makes in a const function, write here too.
    mutable std::map<std::pair<int, int>, QString> m_passwords;
};

} // namespace tessaro::editor
