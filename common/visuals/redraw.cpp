#include "common/visuals/redraw.h"

namespace tessaro {
namespace {

/// Clears and draws one rectangle before the next is begun, or else what is translucent would be
/// drawn twice where two overlap.
void Repaint(CCanvas& canvas, const ControlManager& controls, const Rect& rect)
{
    if (rect.IsEmpty())
        return;
    const Rect cleared = rect.Inflated(CCanvas::kMargin);
    const Raster::Scissor scissor(canvas.Device(), cleared);
    canvas.ClearRect(rect);

    // An element further left or further up reaches in with its outline.
    const Rect reach = cleared.Adjusted(-1, -1, 0, 0);
    for (const auto& element : controls.Elements())
        if (element->IsShown() && element->GetRect().Intersects(reach))
            element->Draw(canvas);
}

} // namespace

void RedrawRects(CCanvas& canvas, const ControlManager& controls, std::span<const Rect> rects)
{
    if (!canvas.IsDeviceOk() && !canvas.ResetDevice())
        return;

    Rect changed;
    for (const Rect& rect : rects) {
        Repaint(canvas, controls, rect);
        changed = changed.United(rect);
    }
    if (!changed.IsEmpty())
        canvas.Present(changed);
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
    RedrawRect(canvas, controls, element.GetRect());
}

void DrawRubberBand(CCanvas& canvas, const ControlManager& controls, const Rect& band,
                    const Rect& previous)
{
    Repaint(canvas, controls, previous);
    if (!band.IsEmpty())
        canvas.DrawDashedRect(band);
    canvas.Present(previous.United(band));
}

} // namespace tessaro
