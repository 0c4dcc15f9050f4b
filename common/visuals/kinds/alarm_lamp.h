#pragma once

#include "common/visuals/visual.h"

namespace tessaro {

/// Unlike other records, it passes its name on to a clone and takes nothing on Assign.
struct UIAlarmInfo : VisualRecord<UIAlarmInfo, 128, 128> {
    void Assign(const UIInfo&) override {}
    void CloneFrom(const UIAlarmInfo& source);
};

/// The round lamp that stands for the alarm element in the editor.
class P_UIAlarm final : public Visual<P_UIAlarm, UIAlarmInfo, VisualKind::UIAlarm> {
public:
    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;

private:
    QPointF Centre() const;
    double Radius() const;
};

} // namespace tessaro
