#pragma once

#include "common/ladder/script.h"
#include "editor/ladder/screen_info.h"
#include "platform/geometry.h"

#include <functional>
#include <optional>

namespace tessaro::editor {

/// A cell of a step, or with kLdHeaderColumn its header.
struct LdCell {
    int row = 0;
    int column = 0;

    bool operator==(const LdCell&) const = default;
};

using LdScreenInfoListener = std::function<void()>;

/// A script as it is edited: its steps one below the other, the cursor, the selection and the part
/// that is scrolled into view. Points and rectangles are in the view's pixels.
///
/// The last step is always empty, and the current step has a spare row, so there is always room to
/// go on drawing. The selection is the elements' own flags, and lies within the current step.
class LdPageDoc : public LdPage {
public:
    /// The checker must outlive the document.
    explicit LdPageDoc(const LdChecker& scriptChecker);

    /// Also validates the steps, and leaves none of them current.
    void TakeFrom(LdPage& other) override;

    /// The listener is called at once, and after every change that could be seen.
    void SetListener(LdScreenInfoListener listener);

    const LdScreenInfo& GetScreenInfo() const { return m_screen; }
    void SetViewSize(Size size);
    void ScrollTo(int column, int row);

    /// The grid of a step, without its header.
    Rect GetStepRect(int step) const;
    std::optional<int> FindStepAt(int y) const;

    std::optional<int> GetCurrentStep() const { return m_current; }
    LdCell GetCursor() const { return m_cursor; }
    bool IsCursorOnHeader() const { return m_current && m_cursor.column == kLdHeaderColumn; }
    std::vector<LdElement*> GetSelection() const;

    /// Selects what covers the cell at the point; on a header, the whole step.
    void SelectAtPoint(Point point);

    /// A vertical line goes to the cell boundary that is nearest to the point. Returns why the
    /// element could not be placed, if it could not.
    std::optional<QString> PlaceAtPoint(std::unique_ptr<LdElement> element, Point point);

    // Each moves the cursor by one element or cell, and says whether it did. With `drawLine` it
    // draws a line along the way or rubs out the one that is there, and stays if it can do neither.
    bool MoveLeft(bool drawLine);
    bool MoveRight(bool drawLine);
    bool MoveUp(bool drawLine);
    bool MoveDown(bool drawLine);

    void DeleteSelectedElements();

    /// The empty step at the end cannot be deleted.
    void DeleteCurrentStep();

    /// Above the current step, which stays current.
    void InsertEmptyStep();

    /// Validates the current step and lays the script out again.
    void AfterStepEdit();

private:
    int GetHeight(int step) const { return m_topRows[step + 1] - m_topRows[step]; }
    void UpdateScreenInfo();
    void Notify() const;

    /// Makes the step at a height current, and gives the row that was there.
    std::optional<int> EnterStepAt(int y);
    int GetColumnAt(int x) const;
    void SetCurrentStep(std::optional<int> step);
    void SelectAtCell(LdCell cell);

    LdCellRect GetCursorSpan() const;
    bool MoveTo(LdCell target, bool drawLine, LdElementType lineType, LdCell lineCell);
    bool ToggleLine(LdElementType type, LdCell cell);

    /// The row of the script in which each step begins, and last the number of all rows. Whatever
    /// is in view is found by searching these, however long the script.
    std::vector<int> m_topRows;
    std::optional<int> m_current;
    LdCell m_cursor; ///< within the current step
    LdScreenInfo m_screen;
    LdScreenInfoListener m_listener;
};

} // namespace tessaro::editor
