#include "common/visuals/primitives.h"

#include <QtMath>

namespace tessaro {
namespace {

constexpr int kCaptionHeight = 14;
constexpr int kCaptionInset = 4;
constexpr int kCaptionPoints = 8;
constexpr Color kCaptionColor{0xFF555555};

constexpr double kRingWidth = 2;

/// Moves a circle from the centres of pixels nearly to their corners, where it looks rounder.
constexpr QPointF kArcOffset(-0.45, -0.45);

std::array<QPointF, 9> BuildChamferVertices(const Rect& rect, int cut)
{
    const double left = rect.left;
    const double top = rect.top;
    const double right = rect.right;
    const double bottom = rect.bottom;
    const double c = std::min({cut, rect.Width() / 2, rect.Height() / 2});
    return {{{left + c, top},
             {right - c, top},
             {right, top + c},
             {right, bottom - c},
             {right - c, bottom},
             {left + c, bottom},
             {left, bottom - c},
             {left, top + c},
             {left + c, top}}};
}

QPointF OnCircle(QPointF centre, double radius, double degrees)
{
    const double angle = qDegreesToRadians(degrees);
    return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
}

} // namespace

Color Shade(Color color, int amount)
{
    const auto shaded = [amount](int channel) { return std::clamp(channel + amount, 0, 255); };
    return Color::FromRgb(shaded(color.Red()), shaded(color.Green()), shaded(color.Blue()),
                          color.Alpha());
}

void DrawTextInRect(CCanvas& canvas, const TextStyle& style, const Rect& rect)
{
    const Qt::Alignment alignment = style.align == TextAlign::Center ? Qt::AlignHCenter
        : style.align == TextAlign::Right                            ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
    if (const QFont* font = canvas.Fonts().Find(style.font))
        canvas.Device().DrawText(rect, style.text, *font, alignment, ToRgba(style.color));
}

Rect CaptionRect(const Rect& rect, CaptionPlace place)
{
    if (rect.IsEmpty())
        return {};
    const int edge = place == CaptionPlace::Top ? rect.top : rect.bottom;
    const int rise = place == CaptionPlace::Top ? 0 : kCaptionHeight;
    return Rect{rect.left, edge, rect.right, edge}.Adjusted(0, -rise, -kCaptionInset,
                                                            kCaptionHeight - rise);
}

void DrawCaption(CCanvas& canvas, const Rect& rect, const QString& text, CaptionPlace place)
{
    DrawTextInRect(
        canvas,
        {text, kCaptionColor, canvas.Fonts().GetFont(kCaptionPoints, false), TextAlign::Right},
        CaptionRect(rect, place));
}

void FillRect(CCanvas& canvas, const Rect& rect, Color color)
{
    canvas.Device().FillRect(rect, ToRgba(color));
}

void FrameRect(CCanvas& canvas, const Rect& rect, Color color)
{
    FrameChamferRect(canvas, rect, color, 0);
}

void FillChamferRect(CCanvas& canvas, const Rect& rect, Color color, int cut)
{
    if (!rect.IsEmpty())
        canvas.Device().FillConvex(BuildChamferVertices(rect, cut), ToRgba(color));
}

void FrameChamferRect(CCanvas& canvas, const Rect& rect, Color color, int cut)
{
    if (!rect.IsEmpty())
        canvas.Device().DrawLineStrip(BuildChamferVertices(rect, cut), ToRgba(color));
}

void DrawChamferBox(CCanvas& canvas, const Rect& rect, Color fill, Color border, int cut)
{
    FillChamferRect(canvas, rect, fill, cut);
    FrameChamferRect(canvas, rect, border, cut);
}

void DrawDashedFrame(CCanvas& canvas, const Rect& rect, Color color, int cornerGap)
{
    const Point gap = rect.Translated(cornerGap, cornerGap).TopLeft();
    const Point outline[] = {{gap.x, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom},
                             {rect.left, gap.y}};
    if (!rect.IsEmpty())
        canvas.Device().DrawDashedStrip(outline, 1, ToRgba(color));
}

void DrawRing(CCanvas& canvas, const Rect& square, int count, Color color)
{
    // What reaches outside an element is not restored when its neighbour is redrawn.
    const Raster::Scissor inside(canvas.Device(), square);
    const double half = square.Width() / 2.0;
    const QPointF centre(square.left + half - 0.5, square.top + half - 0.5);
    // Whole degrees apart, and the last step closes the circle with what is left over.
    const int step = 360 / (count - 1);
    const auto point = [&](int i) {
        return OnCircle(centre, half - kRingWidth / 2, i < count - 1 ? 360 - step * i : 0);
    };
    for (int i = 1; i < count; ++i)
        canvas.Device().DrawSmoothLine(point(i - 1), point(i), kRingWidth, ToRgba(color));
}

void DrawTextureOverColor(CCanvas& canvas, const Rect& rect, const Texture& texture, Color color)
{
    canvas.Device().Compose(rect, ToRgba(color.WithAlpha(0)),
                            [&](Raster& target) { target.DrawTexture(rect, texture, Blend::Add); });
}

int Arc::Sweep() const
{
    const int sweep = ((from - to) % 360 + 360) % 360;
    return sweep != 0 ? sweep : 360;
}

QPointF Arc::At(double fraction) const
{
    return OnCircle(centre + kArcOffset, radius, from - Sweep() * fraction);
}

Rect CircleBounds(QPointF centre, double radius)
{
    constexpr int kSoftEdge = 2;
    const double reach = std::abs(radius) + kSoftEdge;
    return {Saturate(std::floor(centre.x() - reach)), Saturate(std::floor(centre.y() - reach)),
            Saturate(std::ceil(centre.x() + reach)), Saturate(std::ceil(centre.y() + reach))};
}

std::vector<QPointF> BuildArcVertices(const Arc& arc, int count)
{
    std::vector<QPointF> points;
    if (count > 1 && arc.from != arc.to)
        for (int i = 0; i < count; ++i)
            points.push_back(arc.At(i / (count - 1.0)));
    return points;
}

} // namespace tessaro
