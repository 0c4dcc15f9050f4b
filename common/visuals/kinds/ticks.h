#pragma once

#include "platform/geometry.h"

#include <QLineF>

#include <cstdint>
#include <functional>

namespace tessaro {

/// Labels any closer than this are a blot, so nothing is lost by leaving some out.
inline constexpr double kLabelPitch = 6;

/// Marks spread evenly along a line or an arc, from one end to the other: ticks, or their labels.
/// A file can ask for billions of them, along a line that is billions of pixels long.
struct TickRun {
    std::int64_t intervals = 1; ///< one less than the number of marks
    double length = 0;          ///< of the line or arc
    double pitch = 1;           ///< marks that crowd closer than this are thinned out
    double reach = 2;           ///< how far drawing a mark reaches beyond its place

    /// The place of the mark that lies a fraction of the way along.
    std::function<QLineF(double fraction)> locate;

    /// Visits the marks that can be seen, and few others. Which of them are thinned out does not
    /// depend on what is visible.
    void ForEachVisible(const Rect& visible,
                        const std::function<void(std::int64_t, const QLineF&)>& visit) const;
};

/// How many intervals the major and minor ticks of a scale make together.
constexpr std::int64_t CountIntervals(int majorTicks, int minorTicks)
{
    return std::int64_t{majorTicks - 1} * (minorTicks + 1);
}

} // namespace tessaro
