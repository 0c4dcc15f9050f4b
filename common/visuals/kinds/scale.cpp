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

/// The feet of the marks, on whole pixels.
TickRun AlongBase(const QLineF& base, std::int64_t intervals)
{
    return {.intervals = intervals,
            .length = base.length(),
            .reach = kMajorTickLength + 3,
            .locate = [base](double fraction) {
                // A mark that is exactly on a pixel must not be rounded down to the one before.
                constexpr double kSlack = 1e-6;
                const QPointF exact = base.pointAt(fraction);
                const QPointF foot(std::floor(exact.x() + kSlack), std::floor(exact.y() + kSlack));
                return QLineF(foot, foot);
            }};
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

/// How far a label centred below or above its tick must move to be seen whole. The scale is cut at
/// its rectangle, and a label cut there could misreport its value: "-100" would read "100".
int NudgeWithin(CCanvas& canvas, const TextStyle& label, const Rect& box, const Rect& rect)
{
    if (label.align != TextAlign::Center)
        return 0;
    const std::int64_t width = canvas.Fonts().Measure(label.font, label.text).width;
    const std::int64_t twice = std::int64_t{box.left} + box.right; // twice the middle
    const std::int64_t left = twice - width;
    const std::int64_t right = twice + width;
    return Saturate((std::max<std::int64_t>(2 * std::int64_t{rect.left} - left, 0)
                     - std::max<std::int64_t>(right - 2 * std::int64_t{rect.right}, 0))
                    / 2);
}

void DrawLabels(CCanvas& canvas, const ScaleInfo& info, const Ruler& ruler)
{
    TickRun labels = AlongBase(ruler.base, info.majorTicks - 1);
    labels.pitch = kLabelPitch;
    labels.reach = 2 * kLabelWidth;
    labels.ForEachVisible(canvas.Device().Visible(), [&](std::int64_t index, const QLineF& foot) {
        const TextStyle label{QString::number(info.LabelValue(static_cast<int>(index))),
                              info.textColor, 0, ruler.align};
        const Rect box = ruler.label.Translated(Saturate(foot.x1()), Saturate(foot.y1()));
        DrawTextInRect(canvas, label,
                       box.Translated(NudgeWithin(canvas, label, box, info.rect), 0));
    });
}

} // namespace

int ScaleInfo::LabelValue(int tick) const
{
    return static_cast<int>(static_cast<double>(tick) * (maximum - minimum) / (majorTicks - 1)
                            + minimum);
}

void P_Scale::Paint(CCanvas& canvas) const
{
    if (info.majorTicks < 2 || std::min(info.rect.Width(), info.rect.Height()) < 2 * kEndMargin)
        return;
    if (const std::optional<Ruler> ruler = LayOutRuler(info)) {
        DrawTicks(canvas.Device(), info, *ruler);
        DrawLabels(canvas, info, *ruler);
    }
}

} // namespace tessaro
