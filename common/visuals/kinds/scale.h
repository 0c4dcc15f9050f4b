#pragma once

#include "common/visuals/color.h"
#include "common/visuals/visual.h"

#include <cstdint>

namespace tessaro {

/// Where the ticks point, from the opposite edge. Files carry these numbers; with any other,
/// nothing is drawn.
enum class ScaleDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

struct ScaleInfo : VisualRecord<ScaleInfo, 230, 28> {
    Color textColor{0xFF999999};
    ScaleDirection direction = ScaleDirection::Up;
    std::int16_t minimum = 0;
    std::int16_t maximum = 100;
    std::uint16_t majorTicks = 5;
    std::uint16_t minorTicks = 2; ///< between two major ticks

    /// What stands at a major tick, of which there must be two or more.
    int LabelValue(int tick) const;
};

/// A ruler with labels, along one edge of its rectangle.
class P_Scale final : public Visual<P_Scale, ScaleInfo, VisualKind::Scale> {
public:
    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;

private:
    /// Whether it has room and ticks enough for anything to be drawn.
    bool IsDrawable() const;
};

} // namespace tessaro
