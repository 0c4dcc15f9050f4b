#include "editor/controls/report_list.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace tessaro::editor {
namespace {

constexpr int kRowHeight = 22;

} // namespace

ReportList::ReportList(QStringView name, std::initializer_list<Column> columns, int visibleRows)
    : m_contentSize(0, visibleRows * kRowHeight)
{
    setObjectName(name.toString());
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);

    for (const Column& column : columns) {
        const int index = columnCount();
        insertColumn(index);
        setHorizontalHeaderItem(index, new QTableWidgetItem(column.title.toString()));
        setColumnWidth(index, column.width);
        m_contentSize.rwidth() += column.width;
    }
    horizontalHeader()->setSectionResizeMode(columnCount() - 1, QHeaderView::Stretch);
}

void ReportList::SetRows(const std::vector<QStringList>& rows)
{
    const QScopedValueRollback quiet(m_quiet, true);
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, new QTableWidgetItem(rows[row].value(column)));
    }
}

QString ReportList::Text(int row, int column) const
{
    return item(row, column)->text();
}

std::optional<int> ReportList::SelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.front().row();
}

QSize ReportList::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return m_contentSize + QSize(frame, frame + horizontalHeader()->sizeHint().height());
}

// One that shows a row or two need not make room for both scroll bars.
QSize ReportList::minimumSizeHint() const
{
    return QTableWidget::minimumSizeHint().boundedTo(sizeHint());
}

void ReportList::mousePressEvent(QMouseEvent* event)
{
    {
        // A click counts once, whether or not it changes the selection.
        const QScopedValueRollback quiet(m_quiet, true);
        QTableWidget::mousePressEvent(event);
        if (!indexAt(event->pos()).isValid())
            clearSelection();
    }
    NotifySelection();
}

void ReportList::selectionChanged(const QItemSelection& selected, const QItemSelection& left)
{
    QTableWidget::selectionChanged(selected, left);
    NotifySelection();
}

void ReportList::NotifySelection()
{
    if (!m_quiet && onSelect)
        onSelect(SelectedRow());
}

} // namespace tessaro::editor
