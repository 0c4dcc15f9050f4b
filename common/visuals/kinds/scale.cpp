#include "common/visuals/kinds/scale.h"

#include "common/visuals/kinds/ticks.h"
#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

/// The base line stays this far from both ends, which leaves room for the outer labels.
constexpr int kEndMargin = 10;

constexpr int kMajorTickLength = 10;
constexpr int kMinorTickLength = 6;
constexpr int kLabelWidth = 60;

/// How a scale lies in its rectangle.
struct Ruler {
    QLineF base;   ///< from the minimum to the maximum
    QPointF ticks; ///< one pixel the way the ticks point
    Rect label;    ///< relative to the foot of its tick
    TextAlign align;
};

std::optional<Ruler> LayOutRuler(const ScaleInfo& info)
{
    const Rect& rect = info.rect;
    const Rect ends = rect.Inflated(-kEndMargin);
    const auto upright = [&](double x) { return QLineF(x, ends.bottom, x, ends.top); };
    const auto level = [&](double y) { return QLineF(ends.left, y, ends.right, y); };

    switch (info.direction) {
    case ScaleDirection::Left:
        return Ruler{upright(rect.right - 1), {-1, 0}, {-69, -10, -9, 10}, TextAlign::Right};
    case ScaleDirection::Right:
        return Ruler{upright(rect.left), {1, 0}, {10, -10, 70, 10}, TextAlign::Left};
    case ScaleDirection::Up:
        return Ruler{level(rect.bottom - 1), {0, -1}, {-30, -29, 30, -9}, TextAlign::Center};
    case ScaleDirection::Down:
        return Ruler{level(rect.top), {0, 1}, {-30, 10, 30, 30}, TextAlign::Center};
    }
    return std::nullopt;
}

/// The foot of a mark, on a whole pixel.
QPointF FootAt(const QLineF& base, double fraction)
{
    // A mark that is exactly on a pixel must not be rounded down to the one before.
    constexpr double kSlack = 1e-6;
    const QPointF exact = base.pointAt(fraction);
    return {std::floor(exact.x() + kSlack), std::floor(exact.y() + kSlack)};
}

TickRun AlongBase(const QLineF& base, std::int64_t intervals)
{
    return {.intervals = intervals,
            .length = base.length(),
            .reach = kMajorTickLength + 3,
            .locate = [base](double fraction) {
                const QPointF foot = FootAt(base, fraction);
                return QLineF(foot, foot);
            }};
}

/// The box of the label at a foot, in which it is aligned and cut.
Rect LabelBox(const Ruler& ruler, QPointF foot)
{
    return ruler.label.Translated(Saturate(foot.x()), Saturate(foot.y()));
}

void DrawTicks(Raster& raster, const ScaleInfo& info, const Ruler& ruler)
{
    const QRgb color = ToRgba(info.textColor);
    const auto draw = [&](QPointF foot, int length) {
        raster.DrawLine(foot, foot + ruler.ticks * length, color);
    };
    const QPointF beside(std::abs(ruler.ticks.y()), std::abs(ruler.ticks.x()));

    raster.DrawLine(ruler.base.p1(), ruler.base.p2(), color);
    AlongBase(ruler.base, CountIntervals(info.majorTicks, info.minorTicks))
        .ForEachVisible(raster.Visible(), [&](std::int64_t, const QLineF& foot) {
            draw(foot.p1(), kMinorTickLength);
        });
    AlongBase(ruler.base, info.majorTicks - 1)
        .ForEachVisible(raster.Visible(), [&](std::int64_t, const QLineF& foot) {
            draw(foot.p1(), kMajorTickLength);
            draw(foot.p1() + beside, kMajorTickLength);
        });
}

void DrawLabels(CCanvas& canvas, const ScaleInfo& info, const Ruler& ruler)
{
    TickRun labels = AlongBase(ruler.base, info.majorTicks - 1);
    labels.pitch = kLabelPitch;
    labels.reach = 2 * kLabelWidth;
    labels.ForEachVisible(canvas.Device().Visible(), [&](std::int64_t index, const QLineF& foot) {
        const TextStyle label{QString::number(info.LabelValue(static_cast<int>(index))),
                              info.textColor, 0, ruler.align};
        DrawTextInRect(canvas, label, LabelBox(ruler, foot.p1()));
    });
}

} // namespace

int ScaleInfo::LabelValue(int tick) const
{
    return static_cast<int>(static_cast<double>(tick) * (maximum - minimum) / (majorTicks - 1)
                            + minimum);
}

bool P_Scale::IsDrawable() const
{
    return info.majorTicks >= 2
        && std::min(info.rect.Width(), info.rect.Height()) >= 2 * kEndMargin;
}

void P_Scale::Paint(CCanvas& canvas) const
{
    if (!IsDrawable())
        return;
    if (const std::optional<Ruler> ruler = LayOutRuler(info)) {
        DrawTicks(canvas.Device(), info, *ruler);
        DrawLabels(canvas, info, *ruler);
    }
}

Rect P_Scale::PaintedRect(CCanvas& canvas) const
{
    const std::optional<Ruler> ruler = LayOutRuler(info);
    if (!IsDrawable() || !ruler)
        return {};
    // The labels at the ends lie furthest out, each on its own side.
    return Visual::PaintedRect(canvas)
        .United(LabelBox(*ruler, FootAt(ruler->base, 0)))
        .United(LabelBox(*ruler, FootAt(ruler->base, 1)));
}

} // namespace tessaro
