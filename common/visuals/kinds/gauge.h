#pragma once

#include "common/visuals/color.h"
#include "common/visuals/primitives.h"
#include "common/visuals/visual.h"

#include <cstdint>

namespace tessaro {

struct InstrBoardInfo : VisualRecord<InstrBoardInfo, 200, 200> {
    // Degrees, anticlockwise from 3 o'clock. The scale runs clockwise from start to end.
    std::uint16_t startAngle = 225;
    std::uint16_t endAngle = 315;
    std::int16_t minimum = 0;
    std::int16_t maximum = 100;
    std::uint16_t majorTicks = 11;
    std::uint16_t minorTicks = 1; ///< between two major ticks
    Color backColor{0x004D4D4D};
    Color textColor{0xFFFFFFFF};
    QString caption;
    std::int16_t value = 0;

    /// Everything but the text colour and the value.
    void CopyProperties(const InstrBoardInfo& source);

    /// What stands at a major tick, of which there must be two or more.
    int LabelValue(int tick) const;

    /// Degrees, clockwise from 3 o'clock; 0 while the value is not on the scale.
    double NeedleAngle() const;
};

/// A round dial with a needle.
class P_InstrBoard final : public Visual<P_InstrBoard, InstrBoardInfo, VisualKind::InstrBoard> {
public:
    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;

private:
    /// Where the parts of the dial lie.
    struct Dial {
        Rect square; ///< of the face and the rim
        Arc scale;   ///< along the outer ends of the ticks
        Rect caption;
        Rect axle;
    };

    Dial LayOutDial() const;
    bool HasScale() const;
};

} // namespace tessaro
