#include "common/visuals/canvas_widget.h"

#include <QPainter>

namespace tessaro {

CanvasWidget::CanvasWidget(CCanvas& canvas, QWidget* parent)
    : QWidget(parent)
    , m_canvas(canvas)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.Create({width(), height()});
    m_canvas.SetPresenter([this](const Rect& rect) {
        if (!m_isStale) // or else all of the widget is about to be painted
            update(rect.left, rect.top, rect.Width(), rect.Height());
    });
}

CanvasWidget::~CanvasWidget()
{
    m_canvas.SetPresenter({});
}

void CanvasWidget::Invalidate()
{
    m_isStale = true;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    if (m_isStale) {
        OnPaint(Rect::At({}, m_canvas.GetSize()));
        m_isStale = false;
    }

    QPainter painter(this);
    if (m_canvas.IsDeviceOk())
        painter.drawImage(0, 0, m_canvas.Pixels());
    else
        painter.fillRect(rect(), palette().window());
}

void CanvasWidget::resizeEvent(QResizeEvent*)
{
    m_canvas.Resize({width(), height()});
    Invalidate();
}

} // namespace tessaro
