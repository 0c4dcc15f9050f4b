#include "common/visuals/redraw.h"

#include <utility>

namespace tessaro {
namespace {

/// The shown elements in z-order, each with what it draws, found once for all the rectangles.
using DrawnElements = std::vector<std::pair<PControl*, Rect>>;

DrawnElements CollectDrawn(CCanvas& canvas, const ControlManager& controls)
{
    DrawnElements drawn;
    drawn.reserve(controls.Elements().size());
    for (const auto& element : controls.Elements())
        if (element->IsShown())
            if (const Rect rect = element->GetDrawnRect(canvas); !rect.IsEmpty())
                drawn.emplace_back(element.get(), rect);
    return drawn;
}

/// Clears and draws one rectangle before the next is begun, or else what is translucent would be
/// drawn twice where two overlap.
void Repaint(CCanvas& canvas, const DrawnElements& elements, const Rect& rect)
{
    if (rect.IsEmpty())
        return;
    const Rect cleared = rect.Inflated(CCanvas::kMargin);
    const Raster::Scissor scissor(canvas.Device(), cleared);
    canvas.ClearRect(rect);
    for (const auto& [element, drawn] : elements)
        if (drawn.Intersects(cleared))
            element->Draw(canvas);
}

} // namespace

void RedrawRects(CCanvas& canvas, const ControlManager& controls, std::span<const Rect> rects)
{
    if (!canvas.IsDeviceOk() && !canvas.ResetDevice())
        return;

    const DrawnElements elements = CollectDrawn(canvas, controls);
    Rect changed;
    for (const Rect& rect : rects) {
        Repaint(canvas, elements, rect);
        changed = changed.United(rect);
    }
    if (!changed.IsEmpty())
        canvas.Present(changed);
}

void NoteChange(std::vector<Rect>& dirty, const Rect& before, const Rect& after)
{
    if (before.Intersects(after))
        dirty.push_back(before.United(after));
    else
        dirty.insert(dirty.end(), {before, after});
}

void RedrawRect(CCanvas& canvas, const ControlManager& controls, const Rect& rect)
{
    RedrawRects(canvas, controls, {&rect, 1});
}

void RedrawAll(CCanvas& canvas, const ControlManager& controls)
{
    RedrawRect(canvas, controls, Rect::At({}, canvas.GetSize()));
}

void RedrawElement(CCanvas& canvas, const ControlManager& controls, const PControl& element)
{
    RedrawRect(canvas, controls, element.GetDrawnRect(canvas));
}

void DrawRubberBand(CCanvas& canvas, const ControlManager& controls, const Rect& band,
                    const Rect& previous)
{
    if (!previous.IsEmpty())
        Repaint(canvas, CollectDrawn(canvas, controls), previous);
    if (!band.IsEmpty())
        canvas.DrawDashedRect(band);
    canvas.Present(previous.United(band));
}

} // namespace tessaro
