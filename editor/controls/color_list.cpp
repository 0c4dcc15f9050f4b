#include "editor/controls/color_list.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace tessaro::editor {
namespace {

constexpr int kCell = 24;
constexpr int kGap = 6;
constexpr int kPitch = kCell + kGap;
constexpr int kPreferredColumns = 10;

constexpr Color Rgb(int red, int green, int blue)
{
    return Color::FromRgb(red, green, blue, 0);
}

constexpr std::array kPalette = {
    Rgb(0, 0, 0),      Rgb(127, 127, 127), Rgb(136, 0, 21),    Rgb(237, 28, 36),
    Rgb(255, 127, 39), Rgb(255, 242, 0),   Rgb(34, 177, 76),   Rgb(0, 162, 232),
    Rgb(63, 72, 204),  Rgb(163, 73, 164),  Rgb(255, 255, 255), Rgb(195, 195, 195),
    Rgb(185, 122, 87), Rgb(255, 174, 201), Rgb(255, 201, 14),  Rgb(239, 228, 176),
    Rgb(181, 230, 29), Rgb(153, 217, 234), Rgb(112, 146, 190), Rgb(200, 191, 231),
};
constexpr int kColors = kPalette.size();

void PaintFramed(QPainter& painter, const QRect& rect, const QColor& frame, const QColor& fill)
{
    painter.fillRect(rect, frame);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

} // namespace

CCtrlColorList::CCtrlColorList(QWidget* parent)
    : QWidget(parent)
{
    resize(CCtrlColorList::sizeHint());
}

std::optional<Color> CCtrlColorList::HitTest(QPoint point) const
{
    if (const std::optional<int> cell = CellAt(point))
        return kPalette[*cell];
    return std::nullopt;
}

void CCtrlColorList::SetSelected(int index)
{
    m_selected = index;
    update();
}

QSize CCtrlColorList::sizeHint() const
{
    return {kPreferredColumns * kPitch + kGap, kColors / kPreferredColumns * kPitch + kGap};
}

QRect CCtrlColorList::CellRect(int index) const
{
    const int columns = std::max(1, width() / kPitch);
    return {kGap + index % columns * kPitch, kGap + index / columns * kPitch, kCell, kCell};
}

std::optional<int> CCtrlColorList::CellAt(QPoint point) const
{
    for (int index = 0; index < kColors; ++index) {
        if (CellRect(index).intersected(rect()).contains(point))
            return index;
    }
    return std::nullopt;
}

void CCtrlColorList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFramed(painter, rect(), Color{0x908782}.Opaque(), Qt::white);
    for (int index = 0; index < kColors; ++index) {
        const QRect cell = CellRect(index);
        const QColor color = kPalette[index].Opaque();
        PaintFramed(painter, cell, QColor(0x999999), color);
        if (index == m_selected)
            PaintFramed(painter, cell.adjusted(1, 1, -1, -1), Qt::white, color);
    }
}

void CCtrlColorList::mousePressEvent(QMouseEvent* event)
{
    SetSelected(CellAt(event->pos()).value_or(m_selected));
}

void CCtrlColorList::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<Color> color = HitTest(event->pos());
    if (event->button() == Qt::LeftButton && color && onPick)
        onPick(*color);
}

} // namespace tessaro::editor
