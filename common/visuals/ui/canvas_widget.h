#pragma once

#include "common/visuals/canvas.h"

#include <QWidget>

namespace tessaro {

/// Shows a canvas: keeps it at the widget's size and brings what it presents to the screen. The
/// base of both programs' views.
class CanvasWidget : public QWidget {
public:
    /// Creates the canvas; its IsDeviceOk tells whether that worked.
    explicit CanvasWidget(CCanvas& canvas, QWidget* parent = nullptr);
    ~CanvasWidget() override;

    CCanvas& Canvas() const { return m_canvas; }

    /// Has OnPaint called before the widget is next shown. QWidget::update alone would only show
    /// the back buffer again.
    void Invalidate();

protected:
    /// Redraws the whole canvas, whose rectangle is given, after a change of size or Invalidate.
    virtual void OnPaint(const Rect& rect) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CCanvas& m_canvas;
    bool m_isStale = true;
};

} // namespace tessaro
