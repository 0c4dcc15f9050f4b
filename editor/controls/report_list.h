#pragma once

#include "platform/strings.h"

#include <QTableWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tessaro::editor {

/// A table of texts with grid lines, in which one whole row at a time is selected.
class ReportList : public QTableWidget {
public:
    struct Column {
        QStringView title;
        int width;
    };

    /// It asks for room for all its columns and for so many rows. No label names a list, so it has
    /// an object name.
    ReportList(QStringView name, std::initializer_list<Column> columns, int visibleRows);

    /// Replaces all rows, and leaves none selected. A short row ends in empty cells.
    void SetRows(const std::vector<QStringList>& rows);

    QString Text(int row, int column) const;
    std::optional<int> SelectedRow() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The user clicked a row or went to it with the keys; nothing for a click below the rows.
    std::function<void(std::optional<int> row)> onSelect;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& left) override;
    void NotifySelection();

    QSize m_contentSize;
    bool m_quiet = false;
};

} // namespace tessaro::editor
