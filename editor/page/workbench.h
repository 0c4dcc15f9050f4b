#pragma once

#include "editor/page/element_editor.h"

#include <deque>
#include <functional>

namespace tessaro {
class ControlManager;
}

namespace tessaro::editor {

class Operation;

/// The elements of the open page while they are edited, with their selection and the undo stack.
/// Every change goes through here, and redraws just what it touched.
class Workbench {
public:
    static constexpr std::size_t kUndoDepth = 10;

    /// The list holds nothing but PUI_ControlEditors, and is emptied when the workbench goes.
    /// `modified` is the page's flag.
    Workbench(CCanvas& canvas, ControlManager& controls, bool& modified);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    /// From the bottom of the z-order up.
    Elements AllElements() const;

    /// The topmost element at a point, or null.
    PUI_ControlEditor* ElementAt(Point point) const;

    /// In the order in which they were selected.
    const Elements& Selection() const { return m_selection; }
    Elements UnlockedSelection() const;

    /// Null unless exactly one element is selected.
    PUI_ControlEditor* SoleSelection() const;

    /// Makes these elements the whole selection.
    void Select(Elements elements);
    void ToggleSelected(PUI_ControlEditor& element);

    /// Puts elements on top of the page, refreshed, as the whole selection.
    void AddAndSelectElements(OwnedElements elements);

    /// Hands elements over, deselected and without their names.
    OwnedElements TakeElementsOffPage(const Elements& elements);

    /// Applies a change to each element in turn, and redraws where they were and where they are.
    void Change(const Elements& elements, const std::function<void(PUI_ControlEditor&)>& change);

    void BringToTop(PUI_ControlEditor& element);
    void SendToBottom(PUI_ControlEditor& element);

    void DrawRubberBand(const Rect& band, const Rect& previous);

    /// Notes how to take back an edit, which marks the page modified. The oldest record makes way.
    void PushUndoOperation(std::unique_ptr<Operation> operation);
    bool CanUndo() const { return !m_undoStack.empty(); }
    void Undo();

private:
    CCanvas& m_canvas;
    ControlManager& m_controls;
    bool& m_modified;
    Elements m_selection;
    std::deque<std::unique_ptr<Operation>> m_undoStack; ///< oldest first
};

} // namespace tessaro::editor
