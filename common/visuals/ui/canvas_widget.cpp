#include "common/visuals/ui/canvas_widget.h"

#include <QPaintEvent>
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

// Whatever the window system asks to be shown again comes from the back buffer, as it is.
void CanvasWidget::paintEvent(QPaintEvent* event)
{
    if (m_isStale) {
        OnPaint(Rect::At({}, m_canvas.GetSize()));
        m_isStale = false;
    }

    QPainter painter(this);
    if (!m_canvas.IsDeviceOk())
        return painter.fillRect(rect(), palette().window());
    // Only the parts asked for are copied.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(0, 0, m_canvas.Pixels());
    }
}

void CanvasWidget::resizeEvent(QResizeEvent*)
{
    m_canvas.Resize({width(), height()});
    Invalidate();
}

} // namespace tessaro
