#include "editor/controls/colorful_ctrl.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaro::editor {
namespace {

constexpr qreal kCornerRadius = 4;

constexpr QRgb kText = 0x444444;
constexpr QRgb kHoverText = 0x000000;
constexpr QRgb kNormalBorder = 0x939393;
constexpr QRgb kHoverBorder = 0xA0A0A0;
constexpr QRgb kDisabledFill = 0x6DCDFF;
constexpr QRgb kDisabledBorder = 0x299BC2;

// A pen of one pixel is sharp when it runs through the middle of the pixels.
QRectF PixelCentres(const QRect& rect)
{
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

CColorfulCtrl::CColorfulCtrl(QColor normalFill, QColor hoverFill)
    : m_normalFill(normalFill)
    , m_hoverFill(hoverFill)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CColorfulCtrl::PaintPart(QPainter& painter, const QRect& part,
                              const QGradientStops& stops) const
{
    const QRectF strip = PixelCentres(part);
    QPainterPath outline;
    outline.addRoundedRect(PixelCentres(rect()), kCornerRadius, kCornerRadius);

    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    gradient.setStops(stops);

    painter.save();
    painter.setClipRect(part);
    painter.setPen(BorderColor());
    painter.setBrush(gradient);
    painter.drawPath(outline);
    if (part.left() > 0)
        painter.drawLine(strip.topLeft(), strip.bottomLeft());
    if (part.right() < rect().right())
        painter.drawLine(strip.topRight(), strip.bottomRight());
    painter.restore();
}

QColor CColorfulCtrl::TextColor(bool hovered) const
{
    return hovered ? kHoverText : kText;
}

void CColorfulCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRoundGradient(painter);
    Paint(painter);
}

void CColorfulCtrl::PaintRoundGradient(QPainter& painter) const
{
    const QColor enabledFill = underMouse() ? m_hoverFill : m_normalFill;
    PaintPart(painter, rect(),
              {{0.0, Qt::white},
               {0.45, QColor(0xF9F9F9)},
               {0.5, isEnabled() ? enabledFill : QColor(kDisabledFill)},
               {1.0, QColor(0xDDDDDD)}});
}

QColor CColorfulCtrl::BorderColor() const
{
    if (!isEnabled())
        return kDisabledBorder;
    if (hasFocus())
        return palette().color(QPalette::Highlight);
    return underMouse() ? kHoverBorder : kNormalBorder;
}

} // namespace tessaro::editor
