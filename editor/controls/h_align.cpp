#include "editor/controls/h_align.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaro::editor {
namespace {

constexpr QRgb kNormalFill = 0xE9E9E9;
constexpr QRgb kHoverFill = 0xEDEDED;
constexpr QSize kSize(168, 24);

constexpr std::pair<TextAlign, QStringView> kParts[] = {
    {TextAlign::Left, u"左对齐"},
    {TextAlign::Center, u"居中"},
    {TextAlign::Right, u"右对齐"},
};

} // namespace

CCtrlHAlign::CCtrlHAlign()
    : CColorfulCtrl(kNormalFill, kHoverFill)
{
    setMouseTracking(true);
}

void CCtrlHAlign::SetValue(TextAlign align)
{
    m_selected = align;
    update();
}

QSize CCtrlHAlign::sizeHint() const
{
    return kSize;
}

void CCtrlHAlign::Paint(QPainter& painter)
{
    for (const auto& [part, name] : kParts) {
        if (part == m_selected || part == m_hovered) {
            PaintPart(painter, PartRect(part),
                      {{0.0, QColor(0xE8E8E8)}, {0.5, QColor(0xB8B8B8)}, {1.0, QColor(0xE8E8E8)}});
        }
        painter.setPen(TextColor(part == m_hovered));
        painter.drawText(PartRect(part), Qt::AlignCenter, name.toString());
    }
}

// Neighbours share the column of their border.
QRect CCtrlHAlign::PartRect(TextAlign part) const
{
    const int index = static_cast<int>(part);
    const int last = width() - 1;
    return {QPoint(last * index / 3, 0), QPoint(last * (index + 1) / 3, height() - 1)};
}

std::optional<TextAlign> CCtrlHAlign::PartAt(QPoint point) const
{
    for (const auto& [part, name] : kParts) {
        if (PartRect(part).contains(point))
            return part;
    }
    return std::nullopt;
}

void CCtrlHAlign::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto part = PartAt(event->pos()); std::exchange(m_hovered, part) != part)
        update();
}

void CCtrlHAlign::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SetValue(PartAt(event->pos()).value_or(m_selected));
    CColorfulCtrl::mouseReleaseEvent(event);
}

void CCtrlHAlign::leaveEvent(QEvent*)
{
    m_hovered.reset();
    update();
}

void CCtrlHAlign::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        SetValue(m_selected == TextAlign::Right ? TextAlign::Center : TextAlign::Left);
    else if (event->key() == Qt::Key_Right)
        SetValue(m_selected == TextAlign::Left ? TextAlign::Center : TextAlign::Right);
    else
        CColorfulCtrl::keyPressEvent(event);
}

} // namespace tessaro::editor
