#include "editor/page/mouse_modes.h"

#include "editor/page/editing_tools.h"
#include "editor/page/handles.h"
#include "editor/page/undo_records.h"
#include "editor/page/workbench.h"

#include <cstdlib>

namespace tessaro::editor {
namespace {

// How far the pointer must go before a press becomes a drag.
constexpr int kMoveThreshold = 4;
constexpr int kResizeThreshold = 2;
constexpr int kBandThreshold = 4;

constexpr int kBandReach = 2; // to the left and upwards, so that a flat band still selects
constexpr int kNudgeStep = 2;

bool IsFarEnough(Point from, Point to, int threshold)
{
    return std::abs(to.x - from.x) >= threshold || std::abs(to.y - from.y) >= threshold;
}

/// A drag that changes the rectangles of elements, as one undo step.
class ElementDrag : public MouseHandLanguage {
public:
    ElementDrag(Workbench& bench, Point start, int threshold)
        : m_bench(bench)
        , m_elements(bench.UnlockedSelection())
        , m_last(start)
        , m_threshold(threshold)
    {
    }

    void OnMove(Point point) final
    {
        if (!m_started) {
            if (!IsFarEnough(m_last, point, m_threshold))
                return;
            m_started = true;
            m_bench.PushUndoOperation(std::make_unique<OPUI_ControlSize>(m_elements));
        }
        const Point from = std::exchange(m_last, point);
        m_bench.Change(m_elements, [&](PUI_ControlEditor& element) {
            Step(element, point.x - from.x, point.y - from.y);
        });
    }

    void OnUp(Point point) final
    {
        if (m_started)
            OnMove(point);
    }

private:
    virtual void Step(PUI_ControlEditor& element, int dx, int dy) = 0;

    Workbench& m_bench;
    Elements m_elements;
    Point m_last;
    int m_threshold;
    bool m_started = false;
};

class MHL_MoveElement final : public ElementDrag {
public:
    MHL_MoveElement(Workbench& bench, Point start)
        : ElementDrag(bench, start, kMoveThreshold)
    {
    }

private:
    void Step(PUI_ControlEditor& element, int dx, int dy) override { element.Offset(dx, dy); }
};

class MHL_ChangeSize final : public ElementDrag {
public:
    MHL_ChangeSize(Workbench& bench, Point start, Handle handle, PropertyMemory& memory)
        : ElementDrag(bench, start, kResizeThreshold)
        , m_handle(handle)
        , m_memory(memory)
    {
    }

private:
    void Step(PUI_ControlEditor& element, int dx, int dy) override
    {
        element.SetRect(DragHandle(m_handle, element.GetRect(), dx, dy));
        m_memory.RememberElementProperties(element);
    }

    Handle m_handle;
    PropertyMemory& m_memory;
};

// A band drawn wholly inside an element, as on a panel, is meant for what lies on it.
bool ElementMeetsRect(const Rect& element, const Rect& band)
{
    return element == band || (element.Intersects(band) && element.Intersected(band) != band);
}

/// Selects with a rubber band or, when the pointer hardly moved, the element that was clicked.
class MHL_MultSelElement final : public MouseHandLanguage {
public:
    MHL_MultSelElement(Workbench& bench, Point start)
        : m_bench(bench)
        , m_start(start)
    {
    }

    void OnMove(Point point) override
    {
        m_started = m_started || IsFarEnough(m_start, point, kBandThreshold);
        if (m_started)
            ShowBand(BandTo(point));
    }

    void OnUp(Point point) override
    {
        ShowBand({});
        if (m_started)
            m_bench.Select(ElementsIn(BandTo(point).Adjusted(-kBandReach, -kBandReach, 0, 0)));
        else if (PUI_ControlEditor* const clicked = m_bench.ElementAt(m_start))
            m_bench.Select({clicked});
        else
            m_bench.Select({});
    }

    void OnCancel() override { ShowBand({}); }

private:
    Rect BandTo(Point point) const
    {
        return {std::min(m_start.x, point.x), std::min(m_start.y, point.y),
                std::max(m_start.x, point.x), std::max(m_start.y, point.y)};
    }

    void ShowBand(const Rect& band) { m_bench.DrawRubberBand(band, std::exchange(m_band, band)); }

    Elements ElementsIn(const Rect& band) const
    {
        Elements met = m_bench.AllElements();
        std::erase_if(met, [&](auto* each) { return !ElementMeetsRect(each->GetRect(), band); });
        return met;
    }

    Workbench& m_bench;
    Point m_start;
    Rect m_band;
    bool m_started = false;
};

void PlaceElement(Workbench& bench, EditingTools& tools, Point point)
{
    OwnedElements placed;
    PUI_ControlEditor& element = *placed.emplace_back(
        CreateElementEditor(std::exchange(tools.elementTool, ElementTypeCode::None)));
    element.SetRect(Rect::At(point, element.GetRect().GetSize()));
    tools.memory.ApplyRememberedProperties(element);
    bench.AddAndSelectElements(std::move(placed));
    bench.PushUndoOperation(std::make_unique<OPUI_ControlCreate>(bench.Selection()));
}

// Only an element that is selected alone, unlocked and not covered at the point can be resized.
std::optional<Handle> ResizeHandleAt(const Workbench& bench, Point point)
{
    const PUI_ControlEditor* const element = bench.SoleSelection();
    if (!element || element->locked || element != bench.ElementAt(point))
        return std::nullopt;
    return HitTestHandle(element->GetRawRect(), point);
}

void MoveSelectionBy(Workbench& bench, int dx, int dy)
{
    const Elements elements = bench.UnlockedSelection();
    bench.PushUndoOperation(std::make_unique<OPUI_ControlSize>(elements));
    bench.Change(elements, [&](PUI_ControlEditor& element) { element.Offset(dx, dy); });
}

} // namespace

std::unique_ptr<MouseHandLanguage> BeginGesture(Workbench& bench, EditingTools& tools, Point point,
                                                Qt::KeyboardModifiers modifiers)
{
    if (tools.elementTool != ElementTypeCode::None) {
        PlaceElement(bench, tools, point);
        return nullptr;
    }
    PUI_ControlEditor* const element = bench.ElementAt(point);
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (element)
            bench.ToggleSelected(*element);
        return nullptr;
    }
    if (const std::optional<Handle> handle = ResizeHandleAt(bench, point))
        return std::make_unique<MHL_ChangeSize>(bench, point, *handle, tools.memory);
    if (element && element->selected && !element->locked)
        return std::make_unique<MHL_MoveElement>(bench, point);
    return std::make_unique<MHL_MultSelElement>(bench, point);
}

Qt::CursorShape GetCursorAt(const Workbench& bench, Point point)
{
    const std::optional<Handle> handle = ResizeHandleAt(bench, point);
    return handle ? GetHandleCursor(*handle) : Qt::ArrowCursor;
}

void NudgeSelection(Workbench& bench, Qt::Key key)
{
    const int dx = kNudgeStep * ((key == Qt::Key_Right) - (key == Qt::Key_Left));
    const int dy = kNudgeStep * ((key == Qt::Key_Down) - (key == Qt::Key_Up));
    if (dx != 0 || dy != 0)
        MoveSelectionBy(bench, dx, dy);
}

} // namespace tessaro::editor
