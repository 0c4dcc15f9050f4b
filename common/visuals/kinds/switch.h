#pragma once

#include "common/visuals/text_style.h"
#include "common/visuals/visual.h"

namespace tessaro {

struct SwitchInfo : VisualRecord<SwitchInfo, 74, 28> {
    TextStyle onText{u"开"_s, {0xFF333333}, 0, TextAlign::Center};
    Color onColor{0xFF8DE0BE};
    TextStyle offText{u"关"_s, {0xFF333333}, 0, TextAlign::Center};
    Color offColor{0xFFC6C6C6};
    Color knobOutlineColor{0x80868686};
    Color knobColor{0xFFF0F0F0};
    bool state = false;
};

/// A rounded track in the colour of its state, with a knob that slides along it.
class P_Switch final : public Visual<P_Switch, SwitchInfo, VisualKind::Switch> {
public:
    static constexpr int kKnobLeft = 0;
    static constexpr int kKnobRight = 100;

    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;

    /// Per cent of the knob's travel. The text shows only while it rests at an end.
    int knobPosition = kKnobLeft;
};

} // namespace tessaro
