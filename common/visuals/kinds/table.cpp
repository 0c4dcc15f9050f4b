#include "common/visuals/kinds/table.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

constexpr int kRowHeight = P_Table::kRowHeight;
constexpr int kCellInset = 4;

constexpr int kThumbWidth = 4;
constexpr int kThumbInset = 5;
constexpr Color kThumbColor{0xFFA9A29F};

Rect HeaderRect(const Rect& table)
{
    return Rect{table.left, table.top, table.right, table.top}.Adjusted(0, 0, 0, kRowHeight);
}

/// Calls `visit(index, rect)` for the part of a row that each column takes.
template <typename Visit>
void ForEachColumn(const TableInfo& info, Rect row, const Visit& visit)
{
    row.right = row.left;
    for (std::size_t i = 0; i < info.columns.size(); ++i) {
        row.left = row.right;
        row = row.Adjusted(0, 0, info.columns[i].width, 0);
        visit(i, row);
    }
}

void FitRowsToColumns(TableInfo& info)
{
    for (TableRow& row : info.rows)
        row.resize(info.columns.size(), {{}, info.itemTextColor});
}

} // namespace

void TableInfo::AddColumn(const QString& title, int width)
{
    columns.push_back({width, {title, headTextColor, 0, TextAlign::Center}});
    FitRowsToColumns(*this);
}

void TableInfo::ClearColumns()
{
    columns.clear();
    FitRowsToColumns(*this);
}

void TableInfo::RecolorTitles()
{
    for (TableColumn& column : columns)
        column.title.color = headTextColor;
}

void TableInfo::CopyProperties(const TableInfo& source)
{
    backColor = source.backColor;
    gridColor = source.gridColor;
}

void P_Table::SetRect(const Rect& rect)
{
    info.rect = rect;
    ScrollBy(0);
}

void P_Table::AddRow(const QStringList& texts)
{
    TableRow& row = info.rows.emplace_back();
    for (const QString& text : texts)
        row.push_back({text, info.itemTextColor});
}

void P_Table::ClearRows()
{
    info.rows.clear();
    m_scrollPosition = 0;
}

void P_Table::ScrollBy(int pixels)
{
    m_scrollPosition = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{m_scrollPosition} + pixels, 0, std::max(ContentHeight() - PageHeight(), 0)));
}

int P_Table::PageHeight() const
{
    return std::max(info.rect.Height(), kRowHeight) - kRowHeight;
}

int P_Table::ContentHeight() const
{
    return Saturate(std::ssize(info.rows) * kRowHeight);
}

void P_Table::Paint(CCanvas& canvas) const
{
    // The last row and a wide column would otherwise be drawn over the table's neighbours.
    const Raster::Scissor inside(canvas.Device(), info.rect.Adjusted(0, 0, 0, 1));

    FillRect(canvas, info.rect, info.backColor);
    FillRect(canvas, HeaderRect(info.rect).Inflated(-1), info.headBackColor);
    if (!info.columns.empty())
        DrawGrid(canvas);
    DrawTitles(canvas);
    DrawCells(canvas);
    if (dragging)
        DrawScrollBar(canvas);
}

void P_Table::DrawGrid(CCanvas& canvas) const
{
    const Rect& rect = info.rect;
    const auto across = [&](int y) {
        FillRect(canvas, Rect{rect.left, y, rect.right, y}.Adjusted(0, 0, 0, 1), info.gridColor);
    };
    const auto down = [&](int x) {
        FillRect(canvas, Rect{x, rect.top, x, rect.bottom}.Adjusted(0, 0, 1, 0), info.gridColor);
    };
    const int rowsTop = HeaderRect(rect).bottom;
    for (const int y : {rect.top, rowsTop, rect.bottom})
        across(y);

    const Rect visible = canvas.Device().Visible();
    std::int64_t y = std::int64_t{rowsTop} + kRowHeight - m_scrollPosition % kRowHeight;
    if (y < visible.top)
        y += (visible.top - y) / kRowHeight * kRowHeight;
    for (; y < visible.bottom; y += kRowHeight)
        across(static_cast<int>(y));

    down(rect.left);
    ForEachColumn(info, rect, [&](std::size_t, const Rect& column) { down(column.right); });
}

void P_Table::DrawTitles(CCanvas& canvas) const
{
    ForEachColumn(info, HeaderRect(info.rect), [&](std::size_t index, Rect title) {
        title.right = std::min(title.right, info.rect.right);
        DrawTextInRect(canvas, info.columns[index].title, title.Inflated(-1));
    });
}

void P_Table::DrawCells(CCanvas& canvas) const
{
    // A row that has begun to go under the header is left out.
    const std::int64_t first = (std::int64_t{m_scrollPosition} + kRowHeight - 1) / kRowHeight;
    const auto end =
        std::min<std::int64_t>(first + PageHeight() / kRowHeight, std::ssize(info.rows));

    for (std::int64_t i = first; i < end; ++i) {
        const TableRow& cells = info.rows[i];
        const Rect row =
            HeaderRect(info.rect).Translated(0, (i + 1) * kRowHeight - m_scrollPosition);
        ForEachColumn(info, row, [&](std::size_t index, const Rect& cell) {
            if (index < cells.size())
                DrawTextInRect(canvas, cells[index], cell.Adjusted(kCellInset, 0, 0, 0));
        });
    }
}

void P_Table::DrawScrollBar(CCanvas& canvas) const
{
    const std::int64_t page = PageHeight();
    const std::int64_t content = std::max({ContentHeight(), PageHeight(), 1});
    const Rect thumb = Rect::At({info.rect.right, HeaderRect(info.rect).bottom},
                                {kThumbWidth, std::max(Saturate(page * page / content), 1)})
                           .Translated(-kThumbInset, m_scrollPosition * page / content);
    DrawChamferBox(canvas, thumb, kThumbColor, kThumbColor, 1);
}

} // namespace tessaro
