#include "common/visuals/kinds/ticks.h"

#include <cmath>

namespace tessaro {
namespace {

double Distance(QPointF point, const QLineF& line)
{
    const QPointF span = line.p2() - line.p1();
    const double squared = QPointF::dotProduct(span, span);
    const double along = squared > 0 ? QPointF::dotProduct(point - line.p1(), span) / squared : 0;
    return QLineF(point, line.pointAt(std::clamp(along, 0.0, 1.0))).length();
}

} // namespace

void TickRun::ForEachVisible(const Rect& visible,
                             const std::function<void(std::int64_t, const QLineF&)>& visit) const
{
    const QPointF centre((visible.left + visible.right) / 2.0,
                         (visible.top + visible.bottom) / 2.0);
    const double sight = std::hypot(visible.Width(), visible.Height()) / 2 + reach;
    const double spacing = std::max(std::abs(length), 1.0) / intervals;
    const double stride = std::max(std::floor(pitch / spacing), 1.0);

    for (std::int64_t index = 0;;) {
        const QLineF place = locate(static_cast<double>(index) / intervals);
        const double excess = Distance(centre, place) - sight;
        if (excess <= 0)
            visit(index, place);
        if (index == intervals)
            return;

        // The marks cannot come into sight before they have covered the distance to it.
        const double strides = std::max(std::floor(excess / spacing / stride), 1.0);
        index = static_cast<std::int64_t>(std::min<double>(index + strides * stride, intervals));
    }
}

} // namespace tessaro
