#include "common/visuals/kinds/bars.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

// How much darker than the background colour.
constexpr int kFrameShade = -64;
constexpr int kTravelledShade = -68;

constexpr int kTrackHalfWidth = 2;
constexpr int kThumbRingPoints = 36;

/// The line through the middle of a slide bar from end to end, as a rectangle without thickness.
Rect CentreLine(const SlideBarInfo& info)
{
    const Rect& rect = info.rect;
    const int x = rect.left + rect.Width() / 2;
    const int y = rect.top + rect.Height() / 2;
    return info.direction == BarDirection::Up ? Rect{x, rect.top, x, rect.bottom}
                                              : Rect{rect.left, y, rect.right, y};
}

/// A rectangle cut off at the distance from where the bar starts.
Rect FirstPart(Rect rect, BarDirection direction, double distance)
{
    if (direction == BarDirection::Up)
        rect.top = Saturate(std::floor(rect.bottom - distance));
    else
        rect.right = Saturate(std::floor(rect.left + distance));
    return rect;
}

double Length(const Rect& rect, BarDirection direction)
{
    return direction == BarDirection::Up ? static_cast<double>(rect.bottom) - rect.top
                                         : static_cast<double>(rect.right) - rect.left;
}

bool IsKnown(BarDirection direction)
{
    return direction == BarDirection::Up || direction == BarDirection::Right;
}

} // namespace

double BarProperties::Share(double length) const
{
    if (minimum >= maximum || value < minimum || value > maximum)
        return 0;
    return length * (value - minimum) / (maximum - minimum);
}

ProgBarInfo::ProgBarInfo()
    : BarProperties{.backColor{0xFFFEFEFE}, .barColor{0xFF23F533}}
{
}

SlideBarInfo::SlideBarInfo()
    : BarProperties{.backColor{0xFFA0A0A0}, .barColor{0xFFD0D0D0}}
{
}

void P_ProgBar::Paint(CCanvas& canvas) const
{
    const Rect& rect = info.rect;
    FillRect(canvas, rect, info.backColor);
    if (IsKnown(info.direction))
        FillRect(canvas, FirstPart(rect, info.direction, info.Share(Length(rect, info.direction))),
                 info.barColor);
    FrameRect(canvas, rect, Shade(info.backColor, kFrameShade));
}

Rect P_SlideBar::ThumbRect() const
{
    return ThumbRectAt(info.Share(Travel()));
}

double P_SlideBar::Travel() const
{
    return Length(info.rect, info.direction) - 2 * kThumbRadius;
}

Rect P_SlideBar::ThumbRectAt(double travelled) const
{
    if (!IsKnown(info.direction))
        return {};
    const Rect reached = FirstPart(CentreLine(info), info.direction, kThumbRadius + travelled);
    return Rect::At({reached.right, reached.top}, {}).Inflated(kThumbRadius);
}

Rect P_SlideBar::Track() const
{
    const bool isUpright = info.direction == BarDirection::Up;
    const int dx = isUpright ? kTrackHalfWidth : -kThumbRadius;
    const int dy = isUpright ? -kThumbRadius : kTrackHalfWidth;
    return CentreLine(info).Adjusted(-dx, -dy, dx, dy);
}

void P_SlideBar::Paint(CCanvas& canvas) const
{
    if (!IsKnown(info.direction))
        return;

    const Rect track = Track();
    const double travelled = std::trunc(info.Share(Length(info.rect, info.direction)));
    const Color dark = Shade(info.backColor, kTravelledShade);
    FillRect(canvas, track, info.backColor);
    FillRect(canvas, FirstPart(track, info.direction, travelled - kThumbRadius).Intersected(track),
             dark);

    if (const Texture* thumb = canvas.Pictures().GetProgramPicture(u"SlideBar.png"_s)) {
        DrawTextureOverColor(canvas, ThumbRect(), *thumb, info.barColor);
        DrawRing(canvas, ThumbRect(), kThumbRingPoints, dark);
    }
}

Rect P_SlideBar::PaintedRect(CCanvas& canvas) const
{
    if (!IsKnown(info.direction))
        return {};
    // Wherever the thumb is, so that moving it needs only the slide bar redrawn.
    return Visual::PaintedRect(canvas)
        .United(Track())
        .United(ThumbRectAt(0))
        .United(ThumbRectAt(Travel()));
}

} // namespace tessaro
