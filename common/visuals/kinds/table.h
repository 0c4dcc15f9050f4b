#pragma once

#include "common/visuals/text_style.h"
#include "common/visuals/visual.h"

#include <vector>

namespace tessaro {

struct TableColumn {
    int width = 0;
    TextStyle title;
};

/// The cells of a row, from the left.
using TableRow = std::vector<TextStyle>;

struct TableInfo : VisualRecord<TableInfo, 400, 200> {
    Color backColor{0xFFF8F8F8};
    Color gridColor{0xFF666666};
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
    Color headTextColor{0xFF000000}; ///< given to the columns that are added from now on
    Color headBackColor{0xFFFFFFFF};
    Color itemTextColor{0xFF000000}; ///< given to the cells that are added from now on

    // Both bring every row to one cell a column.
    void AddColumn(const QString& title, int width);
    void ClearColumns();

    /// Gives headTextColor to the columns that are already there.
    void RecolorTitles();

    /// The background and grid colours only.
    void CopyProperties(const TableInfo& source);
};

/// A header and rows of texts in a grid. The rows can be scrolled, but never beyond their ends.
class P_Table final : public Visual<P_Table, TableInfo, VisualKind::Table> {
public:
    /// The height of the header too.
    static constexpr int kRowHeight = 28;

    void SetRect(const Rect& rect) override;
    void Paint(CCanvas& canvas) const;

    /// Appends a row with a cell for each text.
    void AddRow(const QStringList& texts);

    /// Removes the rows, and so scrolls back to the top.
    void ClearRows();

    /// How many pixels of the rows have gone up under the header.
    int GetScrollPosition() const { return m_scrollPosition; }
    void ScrollBy(int pixels);

    /// Set while the operator drags the rows; the scroll bar shows only then.
    bool dragging = false;

private:
    int PageHeight() const;
    int ContentHeight() const;
    void DrawGrid(CCanvas& canvas) const;
    void DrawTitles(CCanvas& canvas) const;
    void DrawCells(CCanvas& canvas) const;
    void DrawScrollBar(CCanvas& canvas) const;

    int m_scrollPosition = 0;
};

} // namespace tessaro
