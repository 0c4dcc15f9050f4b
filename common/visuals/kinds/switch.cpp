#include "common/visuals/kinds/switch.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

// Points along the knob and the round ends of the track; its outline has one fewer at each end.
constexpr int kArcPoints = 19;
constexpr int kOutlinePoints = kArcPoints - 1;

// How much lighter or darker than the colour of the track or the knob.
constexpr int kTrackOuter = 22;
constexpr int kTrackInner = 4;
constexpr int kTrackEdge = -64;
constexpr int kKnobTop = 6;
constexpr int kKnobBottom = -51;

// A part is shaded off screen without any alpha, which is then added in the part's shape.
constexpr QRgb kTransparent = 0x00000000;
constexpr QRgb kAlphaOnly = 0xFF000000;

QRgb Unseen(Color color, int shade)
{
    return ToRgba(Shade(color, shade).WithAlpha(0));
}

/// The outline of the track, clockwise. An end on which the knob rests is left square and open.
std::vector<QPointF> BuildTrackOutline(const Rect& rect, int knobPosition, int arcPoints)
{
    const double radius = rect.Height() / 2.0;
    const QPointF leftCentre(rect.left + radius, rect.top + radius);
    const QPointF rightCentre(std::floor(rect.right - radius), rect.top + radius);
    const auto leftEnd = BuildArcVertices({leftCentre, radius, 270, 90}, arcPoints);
    const auto rightEnd = BuildArcVertices({rightCentre, radius, 90, 270}, arcPoints);

    const auto between = [](QPointF first, std::vector<QPointF> points, QPointF last) {
        points.insert(points.begin(), first);
        points.push_back(last);
        return points;
    };
    if (knobPosition == P_Switch::kKnobLeft) {
        const double x = std::floor(leftCentre.x());
        return between(QPointF(x, rect.top), rightEnd, QPointF(x, rect.bottom));
    }
    if (knobPosition == P_Switch::kKnobRight)
        return between(QPointF(rightCentre.x(), rect.bottom), leftEnd,
                       QPointF(rightCentre.x(), rect.top));

    std::vector<QPointF> closed = leftEnd;
    closed.insert(closed.end(), rightEnd.begin(), rightEnd.end());
    closed.push_back(leftEnd.front());
    return closed;
}

void DrawTrack(Raster& raster, const Rect& rect, int knobPosition, Color color)
{
    const int middle = rect.top + rect.Height() / 2;
    raster.Compose(rect, kTransparent, [&](Raster& target) {
        target.FillGradient({rect.left, rect.top, rect.right, middle}, Unseen(color, -kTrackOuter),
                            Unseen(color, -kTrackInner));
        target.FillGradient({rect.left, middle, rect.right, rect.bottom},
                            Unseen(color, kTrackInner), Unseen(color, kTrackOuter));
        target.FillConvex(BuildTrackOutline(rect, knobPosition, kArcPoints), kAlphaOnly,
                          Blend::Add);
    });
    raster.DrawLineStrip(BuildTrackOutline(rect, knobPosition, kOutlinePoints),
                         ToRgba(Shade(color, kTrackEdge)));
}

void DrawKnob(Raster& raster, const SwitchInfo& info, int position)
{
    const int diameter = info.rect.Height();
    const std::int64_t travel = std::int64_t{info.rect.Width()} - diameter;
    const Rect box = Rect::At(info.rect.TopLeft(), {diameter, diameter})
                         .Translated(travel * position / P_Switch::kKnobRight, 0);
    const double radius = diameter / 2.0;
    const auto disc =
        BuildArcVertices({QPointF(box.left + radius, box.top + radius + 0.5), radius}, kArcPoints);

    const Rect face = box.Adjusted(0, 1, 0, 0);
    raster.Compose(face, kTransparent, [&](Raster& target) {
        target.FillGradient(face, Unseen(info.knobColor, kKnobTop),
                            Unseen(info.knobColor, kKnobBottom));
        target.FillConvex(disc, kAlphaOnly, Blend::Add);
    });
    raster.DrawLineStrip(disc, ToRgba(info.knobOutlineColor));
}

} // namespace

void P_Switch::Paint(CCanvas& canvas) const
{
    const Rect& rect = info.rect;
    DrawTrack(canvas.Device(), rect, knobPosition, info.state ? info.onColor : info.offColor);
    DrawKnob(canvas.Device(), info, knobPosition);

    if (knobPosition != kKnobLeft && knobPosition != kKnobRight)
        return;
    const int radius = rect.Height() / 2;
    const int besideKnob = radius + radius / 2;
    if (info.state)
        DrawTextInRect(canvas, info.onText, rect.Adjusted(0, 0, -besideKnob, 0));
    else
        DrawTextInRect(canvas, info.offText, rect.Adjusted(besideKnob, 0, 0, 0));
}

Rect P_Switch::PaintedRect(CCanvas& canvas) const
{
    // The round ends, and the knob at either of them: on a switch higher than it is wide, these
    // reach out of it.
    const Rect& rect = info.rect;
    const double radius = rect.Height() / 2.0;
    const double middle = rect.top + radius;
    return Visual::PaintedRect(canvas)
        .United(CircleBounds({rect.left + radius, middle}, radius))
        .United(CircleBounds({rect.right - radius, middle}, radius));
}

} // namespace tessaro
