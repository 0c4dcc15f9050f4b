#pragma once

#include "common/visuals/text_style.h"
#include "editor/controls/colorful_ctrl.h"

#include <optional>

namespace tessaro::editor {

/// A switch in three parts: left, centre and right. The arrow keys move it too.
class CCtrlHAlign : public CColorfulCtrl {
public:
    CCtrlHAlign();

    TextAlign Value() const { return m_selected; }
    void SetValue(TextAlign align);

    QSize sizeHint() const override;

private:
    void Paint(QPainter& painter) override;
    QRect PartRect(TextAlign part) const;
    std::optional<TextAlign> PartAt(QPoint point) const;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    TextAlign m_selected = TextAlign::Left;
    std::optional<TextAlign> m_hovered;
};

} // namespace tessaro::editor
