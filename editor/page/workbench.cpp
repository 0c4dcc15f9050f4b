#include "editor/page/workbench.h"

#include "common/visuals/control_manager.h"
#include "common/visuals/redraw.h"
#include "editor/page/undo_records.h"

namespace tessaro::editor {

Workbench::Workbench(CCanvas& canvas, ControlManager& controls, bool& modified)
    : m_canvas(canvas)
    , m_controls(controls)
    , m_modified(modified)
{
}

Workbench::~Workbench()
{
    m_controls.Clear();
}

Elements Workbench::AllElements() const
{
    Elements elements;
    for (const std::unique_ptr<PControl>& control : m_controls.Elements())
        elements.push_back(static_cast<PUI_ControlEditor*>(control.get()));
    return elements;
}

PUI_ControlEditor* Workbench::ElementAt(Point point) const
{
    return static_cast<PUI_ControlEditor*>(m_controls.HitTestElement(point, HitTest::AllElements));
}

Elements Workbench::UnlockedSelection() const
{
    Elements unlocked = m_selection;
    std::erase_if(unlocked, std::mem_fn(&PUI_ControlEditor::locked));
    return unlocked;
}

PUI_ControlEditor* Workbench::SoleSelection() const
{
    return m_selection.size() == 1 ? m_selection.front() : nullptr;
}

void Workbench::Select(Elements elements)
{
    std::vector<Rect> dirty;
    for (PUI_ControlEditor* const element : m_selection) {
        dirty.push_back(element->GetDrawnRect(m_canvas));
        element->selected = false;
    }
    m_selection = std::move(elements);
    for (PUI_ControlEditor* const element : m_selection) {
        element->selected = true;
        dirty.push_back(element->GetDrawnRect(m_canvas));
    }
    RedrawRects(m_canvas, m_controls, dirty);
}

void Workbench::ToggleSelected(PUI_ControlEditor& element)
{
    if (std::erase(m_selection, &element) == 0)
        m_selection.push_back(&element);
    Change({&element}, [](PUI_ControlEditor& toggled) { toggled.selected = !toggled.selected; });
}

void Workbench::AddAndSelectElements(OwnedElements elements)
{
    Elements added;
    for (std::unique_ptr<PUI_ControlEditor>& element : elements) {
        element->Refresh();
        added.push_back(element.get());
        m_controls.Add(std::move(element));
    }
    Select(std::move(added));
}

OwnedElements Workbench::TakeElementsOffPage(const Elements& elements)
{
    OwnedElements taken;
    std::vector<Rect> dirty;
    for (PUI_ControlEditor* const element : elements) {
        dirty.push_back(element->GetDrawnRect(m_canvas));
        element->selected = false;
        element->GetInfo().ClearName();
        taken.emplace_back(static_cast<PUI_ControlEditor*>(m_controls.Remove(*element).release()));
    }
    std::erase_if(m_selection, std::not_fn(&PUI_ControlEditor::selected));
    RedrawRects(m_canvas, m_controls, dirty);
    return taken;
}

void Workbench::Change(const Elements& elements,
                       const std::function<void(PUI_ControlEditor&)>& change)
{
    std::vector<Rect> dirty;
    for (PUI_ControlEditor* const element : elements) {
        const Rect before = element->GetDrawnRect(m_canvas);
        change(*element);
        NoteChange(dirty, before, element->GetDrawnRect(m_canvas));
    }
    RedrawRects(m_canvas, m_controls, dirty);
}

void Workbench::BringToTop(PUI_ControlEditor& element)
{
    m_controls.BringToTop(element);
    m_modified = true;
    RedrawElement(m_canvas, m_controls, element);
}

void Workbench::SendToBottom(PUI_ControlEditor& element)
{
    m_controls.SendToBottom(element);
    m_modified = true;
    RedrawElement(m_canvas, m_controls, element);
}

void Workbench::DrawRubberBand(const Rect& band, const Rect& previous)
{
    tessaro::DrawRubberBand(m_canvas, m_controls, band, previous);
}

void Workbench::PushUndoOperation(std::unique_ptr<Operation> operation)
{
    if (m_undoStack.size() == kUndoDepth)
        m_undoStack.pop_front();
    m_undoStack.push_back(std::move(operation));
    m_modified = true;
}

void Workbench::Undo()
{
    if (!CanUndo())
        return;
    m_undoStack.back()->Undo(*this);
    m_undoStack.pop_back();
    m_modified = true;
}

} // namespace tessaro::editor
