#include "common/visuals/kinds/gauge.h"

#include "common/visuals/kinds/ticks.h"
#include "common/visuals/primitives.h"

#include <QtMath>

namespace tessaro {
namespace {

constexpr Color kRimColor{0xFF303030};
constexpr int kSmallDial = 50;
constexpr int kSmallRimPoints = 19;
constexpr int kRimPoints = 37;

constexpr int kCaptionInset = 16;
constexpr int kCaptionDrop = 36;
constexpr int kCaptionHalfHeight = 15;

// The scale lies just inside the rim. The other radii are parts of the scale's.
constexpr int kScaleInset = 8;
constexpr double kMinorTickEnd = 28.0 / 30;
constexpr double kMajorTickEnd = 27.0 / 30;
constexpr double kNeedleEnd = 26.0 / 30;
constexpr double kLabelRadius = 23.0 / 30;

constexpr double kLargestScreenRadius = 1100;
constexpr double kWidestPitch = 12;

constexpr int kLabelHalfSize = 25;
constexpr int kLabelPoints = 12;

constexpr double kNeedleTail = 5;
constexpr double kNeedleTailHalfWidth = 5;
constexpr double kNeedleTipHalfWidth = 2;
constexpr int kAxleRadius = 16;

Rect Around(QPointF centre, int halfWidth, int halfHeight)
{
    const Point point{Saturate(std::floor(centre.x())), Saturate(std::floor(centre.y()))};
    return Rect::At(point, {}).Adjusted(-halfWidth, -halfHeight, halfWidth, halfHeight);
}

/// Marks that run inwards from one radius of the scale to another.
TickRun AlongScale(const Arc& scale, std::int64_t intervals, double outer, double inner)
{
    return {.intervals = intervals,
            .length = scale.radius * outer * qDegreesToRadians(scale.Sweep()),
            .locate = [=](double fraction) {
                const QPointF centre = Arc{scale.centre}.At(0);
                const QPointF spoke = scale.At(fraction) - centre;
                return QLineF(centre + spoke * outer, centre + spoke * inner);
            }};
}

void DrawTicks(Raster& raster, const InstrBoardInfo& info, const Arc& scale)
{
    const QRgb color = ToRgba(info.textColor);

    // On a dial larger than any screen the ticks are so long that fewer of them must do.
    const double pitch = std::clamp(scale.radius / kLargestScreenRadius, 1.0, kWidestPitch);

    TickRun major = AlongScale(scale, info.majorTicks - 1, 1, kMajorTickEnd);
    major.pitch = 2 * pitch;
    major.ForEachVisible(raster.Visible(), [&](std::int64_t, const QLineF& tick) {
        raster.DrawSmoothLine(tick.p1(), tick.p2(), 2, color);
    });

    TickRun minor =
        AlongScale(scale, CountIntervals(info.majorTicks, info.minorTicks), 1, kMinorTickEnd);
    minor.pitch = pitch;
    minor.ForEachVisible(raster.Visible(), [&](std::int64_t index, const QLineF& tick) {
        if (index % (info.minorTicks + 1) != 0)
            raster.DrawSmoothLine(tick.p1(), tick.p2(), 1, color);
    });
}

void DrawLabels(CCanvas& canvas, const InstrBoardInfo& info, const Arc& scale)
{
    const int font = canvas.Fonts().GetFont(kLabelPoints, true);
    TickRun labels = AlongScale(scale, info.majorTicks - 1, kLabelRadius, kLabelRadius);
    labels.pitch = kLabelPitch;
    labels.reach = 2 * kLabelHalfSize;
    labels.ForEachVisible(canvas.Device().Visible(), [&](std::int64_t index, const QLineF& place) {
        DrawTextInRect(canvas,
                       {QString::number(info.LabelValue(static_cast<int>(index))), info.textColor,
                        font, TextAlign::Center},
                       Around(place.p1(), kLabelHalfSize, kLabelHalfSize));
    });
}

double NeedleTip(const Arc& scale)
{
    return std::trunc(scale.radius * kNeedleEnd) + kNeedleTail;
}

void DrawNeedle(Raster& raster, const Texture& texture, const Arc& scale, double angle)
{
    const double tip = NeedleTip(scale);
    const QTransform turn =
        QTransform().translate(scale.centre.x(), scale.centre.y()).rotate(angle);
    raster.DrawQuad({{{turn.map(QPointF(-kNeedleTail, kNeedleTailHalfWidth)), {0, 1}},
                      {turn.map(QPointF(-kNeedleTail, -kNeedleTailHalfWidth)), {0, 0}},
                      {turn.map(QPointF(tip, -kNeedleTipHalfWidth)), {1, 0}},
                      {turn.map(QPointF(tip, kNeedleTipHalfWidth)), {1, 1}}}},
                    texture);
}

} // namespace

void InstrBoardInfo::CopyProperties(const InstrBoardInfo& source)
{
    const std::pair own(textColor, value);
    *this = source;
    std::tie(textColor, value) = own;
}

int InstrBoardInfo::LabelValue(int tick) const
{
    return minimum + static_cast<int>(std::int64_t{tick} * (maximum - minimum) / (majorTicks - 1));
}

double InstrBoardInfo::NeedleAngle() const
{
    if (startAngle == endAngle || minimum >= maximum || value < minimum || value > maximum)
        return 0;
    const double sweep = Arc{.from = startAngle, .to = endAngle}.Sweep();
    return 360 - startAngle % 360 + sweep * (value - minimum) / (maximum - minimum);
}

P_InstrBoard::Dial P_InstrBoard::LayOutDial() const
{
    const int size = std::min(info.rect.Width(), info.rect.Height());
    const double radius = size / 2.0;
    const QPointF centre(info.rect.left + radius, info.rect.top + radius);
    return {.square = Rect::At(info.rect.TopLeft(), {size, size}),
            .scale = {centre, radius - kScaleInset, info.startAngle, info.endAngle},
            .caption = Around(centre + QPointF(0, kCaptionDrop), size / 2 - kCaptionInset,
                              kCaptionHalfHeight),
            .axle = Around(centre, kAxleRadius, kAxleRadius)};
}

bool P_InstrBoard::HasScale() const
{
    return info.majorTicks > 1 && info.startAngle != info.endAngle;
}

void P_InstrBoard::Paint(CCanvas& canvas) const
{
    PicturesManager& pictures = canvas.Pictures();
    const Dial dial = LayOutDial();

    if (const Texture* face = pictures.GetProgramPicture(u"light.png"_s)) {
        DrawTextureOverColor(canvas, dial.square, *face, info.backColor);
        DrawRing(canvas, dial.square,
                 dial.square.Width() < kSmallDial ? kSmallRimPoints : kRimPoints, kRimColor);
    }
    DrawTextInRect(canvas, {info.caption, info.textColor, 0, TextAlign::Center}, dial.caption);
    if (HasScale()) {
        DrawTicks(canvas.Device(), info, dial.scale);
        DrawLabels(canvas, info, dial.scale);
    }
    if (const Texture* needle = pictures.GetProgramPicture(u"pointer.png"_s))
        DrawNeedle(canvas.Device(), *needle, dial.scale, info.NeedleAngle());
    if (const Texture* axle = pictures.GetProgramPicture(u"Axletree.png"_s))
        canvas.Device().DrawTexture(dial.axle, *axle);
}

Rect P_InstrBoard::PaintedRect(CCanvas& canvas) const
{
    // The caption and the axle cap of a small dial reach beyond it, and so do its labels.
    const Dial dial = LayOutDial();
    const QPointF centre = dial.scale.centre;
    Rect painted = Visual::PaintedRect(canvas).United(dial.square).United(dial.axle);
    if (!info.caption.isEmpty())
        painted = painted.United(dial.caption);
    if (HasScale())
        painted = painted.United(CircleBounds(centre, dial.scale.radius))
                      .United(CircleBounds(centre, dial.scale.radius * kLabelRadius)
                                  .Inflated(kLabelHalfSize));
    const double needle = std::max(std::abs(NeedleTip(dial.scale)), kNeedleTail);
    return painted.United(CircleBounds(centre, needle + kNeedleTailHalfWidth));
}

} // namespace tessaro
