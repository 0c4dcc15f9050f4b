#include "editor/controls/pick_color.h"

#include <QColorDialog>
#include <QPainter>

namespace tessaro::editor {
namespace {

constexpr QRgb kFill = 0xE0E0E0;
constexpr QRgb kSwatchFrame = 0x808080;
constexpr QRgb kArrow = 0x7A604C;

constexpr int kHeight = 24;
constexpr int kDropDownWidth = 22;
constexpr int kSwatchLeft = 10;
constexpr int kSwatchWidth = 30;
constexpr int kTextLeft = 46;
constexpr int kTextGap = 8;

} // namespace

CCtrlPickColor::CCtrlPickColor(QStringView text)
    : CColorfulCtrl(kFill, kFill)
{
    setText(text.toString());
    connect(this, &QAbstractButton::clicked, [this] { Choose(); });
}

void CCtrlPickColor::SetValue(Color color)
{
    m_color = color;
    update();
}

QSize CCtrlPickColor::sizeHint() const
{
    return {kTextLeft + fontMetrics().horizontalAdvance(text()) + kTextGap + kDropDownWidth,
            kHeight};
}

void CCtrlPickColor::Paint(QPainter& painter)
{
    const QRect swatch = SwatchRect();
    painter.fillRect(swatch, QColor(kSwatchFrame));
    painter.fillRect(swatch.adjusted(1, 1, -1, -1), m_color.Opaque());

    painter.setPen(TextColor(underMouse()));
    painter.drawText(rect().adjusted(kTextLeft, 0, -kDropDownWidth, 0), Qt::AlignVCenter, text());

    const QRect dropDown(width() - kDropDownWidth, 0, kDropDownWidth, height());
    PaintPart(painter, dropDown, {{0.0, QColor(0xE8E8E8)}, {1.0, QColor(0xC8C8C8)}});

    const QPoint middle(dropDown.left() + kDropDownWidth / 2, height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kArrow));
    painter.drawPolygon(QPolygon({{-3, -1}, {3, -1}, {0, 2}}).translated(middle));
}

QRect CCtrlPickColor::SwatchRect() const
{
    if (text().isEmpty()) {
        const QRect caption = rect().adjusted(0, 0, -kDropDownWidth - 1, 0);
        const int dx = caption.width() / 5;
        const int dy = caption.height() / 4;
        return caption.adjusted(dx, dy, -dx, -dy);
    }
    const int textHeight = fontMetrics().height();
    return {kSwatchLeft, (height() - textHeight) / 2 + 2, kSwatchWidth, textHeight - 4};
}

// The chooser keeps its custom colours for the whole process.
void CCtrlPickColor::Choose()
{
    const QColor chosen = QColorDialog::getColor(m_color.Opaque(), this);
    if (chosen.isValid())
        SetValue(Color::FromRgb(chosen.red(), chosen.green(), chosen.blue(), m_color.Alpha()));
}

} // namespace tessaro::editor
