#pragma once

#include "common/visuals/ui/canvas_widget.h"

namespace tessaro::runner {

/// Shows the open page and hands it the left mouse button.
class CChildView : public CanvasWidget {
public:
    CChildView();

    /// Has each element fetch its value, and redraws the whole canvas.
    void RedrawView();

    /// The same, but redraws only where the canvas does not show the elements as they now are. The
    /// window is shown only those parts.
    void RedrawChanged();

private:
    void OnPaint(const Rect& rect) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void LoseMouse();

    bool m_isHeld = false; ///< the page has dealt with a press and waits for its end
};

} // namespace tessaro::runner
