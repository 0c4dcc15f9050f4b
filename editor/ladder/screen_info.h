#pragma once

#include <algorithm>

namespace tessaro::editor {

// The grid of the script window, in pixels.
inline constexpr int kLdCellWidth = 140;
inline constexpr int kLdCellHeight = 46;
inline constexpr int kLdHeaderWidth = 60; ///< the column of step numbers left of the grid

/// The column of a step's header.
inline constexpr int kLdHeaderColumn = -1;

/// How far the cursor goes, which is beyond the columns that take elements.
inline constexpr int kLdScrollColumns = 12;

/// One direction of scrolling, counted in cells.
struct LdScrollAxis {
    int range = 0;
    int page = 1;     ///< how many cells the view shows
    int position = 0; ///< the first of them

    int LastPosition() const { return std::max(range - page, 0); }

    void ScrollTo(int cell) { position = std::clamp(cell, 0, LastPosition()); }

    /// Scrolls no further than it takes to show the cell.
    void Reveal(int cell) { ScrollTo(std::clamp(position, cell - page + 1, cell)); }
};

struct LdScreenInfo {
    LdScrollAxis horizontal{kLdScrollColumns};
    LdScrollAxis vertical;
};

} // namespace tessaro::editor
