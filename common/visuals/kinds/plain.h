#pragma once

#include "common/visuals/text_style.h"
#include "common/visuals/visual.h"

namespace tessaro {

struct LabelInfo : VisualRecord<LabelInfo, 50, 20> {
    TextStyle text{u"文字"_s, {0xFF606060}};
};

/// A text without a background.
class P_Label final : public Visual<P_Label, LabelInfo, VisualKind::Label> {
public:
    void Paint(CCanvas& canvas) const;
};

struct PanelInfo : VisualRecord<PanelInfo, 220, 110> {
    Color fillColor{0xFFFEFEFE};
    Color borderColor{0xFFD4D4D4};
};

/// A filled box.
class P_Panel final : public Visual<P_Panel, PanelInfo, VisualKind::Panel> {
public:
    void Paint(CCanvas& canvas) const;
};

struct EditInfo : VisualRecord<EditInfo, 80, 26> {
    TextStyle text{u"0"_s};
    Color borderColor{0x00B3ADAB};
    Color backColor{0x00FFFFFF};
};

/// A box that shows a value as text.
class P_Edit final : public Visual<P_Edit, EditInfo, VisualKind::Edit> {
public:
    void Paint(CCanvas& canvas) const;
};

} // namespace tessaro
