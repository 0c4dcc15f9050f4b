#pragma once

#include "common/visuals/color.h"
#include "editor/controls/colorful_ctrl.h"
#include "platform/strings.h"

namespace tessaro::editor {

/// A button that shows a colour, beside its text if it has one, and opens the colour chooser.
/// Choosing keeps the value's alpha.
class CCtrlPickColor : public CColorfulCtrl {
public:
    explicit CCtrlPickColor(QStringView text = {});

    Color Value() const { return m_color; }
    void SetValue(Color color);

    QSize sizeHint() const override;

private:
    void Paint(QPainter& painter) override;
    QRect SwatchRect() const;
    void Choose();

    Color m_color;
};

} // namespace tessaro::editor
