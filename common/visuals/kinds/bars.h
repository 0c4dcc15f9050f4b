#pragma once

#include "common/visuals/color.h"
#include "common/visuals/visual.h"

#include <cstdint>

namespace tessaro {

/// Where a bar grows to. Files carry these numbers; with any other, no value is shown.
enum class BarDirection { Up = 0, Right = 1 };

/// What the records of the progress bar and the slide bar share.
struct BarProperties {
    Color backColor; ///< of a slide bar, the track
    Color barColor;  ///< of a slide bar, the thumb
    BarDirection direction = BarDirection::Right;
    std::int16_t minimum = 0;
    std::int16_t maximum = 100;
    std::int16_t value = 30;

    /// The part of a length that the value stands for; 0 while it is out of range.
    double Share(double length) const;
};

struct ProgBarInfo : VisualRecord<ProgBarInfo, 74, 28>, BarProperties {
    ProgBarInfo();
};

/// A box that fills from one end.
class P_ProgBar final : public Visual<P_ProgBar, ProgBarInfo, VisualKind::ProgBar> {
public:
    void Paint(CCanvas& canvas) const;
};

struct SlideBarInfo : VisualRecord<SlideBarInfo, 74, 28>, BarProperties {
    SlideBarInfo();
};

/// A thin track with a round thumb.
class P_SlideBar final : public Visual<P_SlideBar, SlideBarInfo, VisualKind::SlideBar> {
public:
    /// The thumb's centre stays this far from both ends.
    static constexpr int kThumbRadius = 9;

    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;

    /// Where the thumb is; empty for an unknown direction.
    Rect ThumbRect() const;

private:
    /// How far the thumb's centre can go.
    double Travel() const;
    Rect ThumbRectAt(double travelled) const;
    Rect Track() const;
};

} // namespace tessaro
