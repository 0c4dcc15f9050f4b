#include "editor/ladder/element_drawing.h"

#include "editor/ladder/screen_info.h"

#include <QPainter>

// Coordinates here are counted from the top left corner of the element's first cell.

namespace tessaro::editor {
namespace {

constexpr QColor kShade{224, 224, 224};
constexpr QColor kWire{119, 119, 119};
constexpr QColor kSymbol{51, 51, 51};
constexpr QColor kText{54, 54, 54};
constexpr QColor kInvalidText{240, 0, 0};

constexpr int kWireY = 29;
constexpr int kSymbolTop = 23;
constexpr int kSymbolBottom = 35;
constexpr int kMiddle = kLdCellWidth / 2;

// From the middle of the cell to where the wires end.
constexpr int kContactReach = 5;
constexpr int kEdgeReach = 8;
constexpr int kCoilReach = 8;

void DrawWire(QPainter& painter, int left, int right)
{
    painter.fillRect(left, kWireY, right - left, 1, kWire);
}

// Draws the wires on both sides of a symbol, and leaves the painter ready for the symbol itself.
void DrawLeads(QPainter& painter, int reach)
{
    DrawWire(painter, 0, kMiddle - reach);
    DrawWire(painter, kMiddle + reach, kLdCellWidth);
    painter.setPen(QPen(kSymbol, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setRenderHint(QPainter::Antialiasing);
}

// With flat ends, a line covers the pixels from its first point up to its last one, which it leaves
// out, as a wire does.
void DrawBars(QPainter& painter, int reach)
{
    DrawLeads(painter, reach);
    for (const int x : {kMiddle - reach, kMiddle + reach})
        painter.drawLine(x, kSymbolTop, x, kSymbolBottom);
}

// A text that is too long is seen to be shortened: a clipped address would read as another one.
void DrawText(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
              const LdElement& element)
{
    painter.setPen(element.IsValid() ? kText : kInvalidText);
    painter.drawText(
        rect, alignment | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(element.Describe(), Qt::ElideMiddle, rect.width()));
}

void DrawContact(QPainter& painter, const LdElement& contact)
{
    DrawBars(painter, kContactReach);
    if (contact.GetType() == LdElementType::BCondition)
        painter.drawLine(kMiddle - kContactReach, kSymbolBottom - 1, kMiddle + kContactReach,
                         kSymbolTop + 1);
    DrawText(painter, {0, 0, kLdCellWidth, kSymbolTop}, Qt::AlignHCenter | Qt::AlignBottom,
             contact);
}

void DrawEdge(QPainter& painter, bool rising)
{
    constexpr int kArrowTop = 19;
    constexpr int kHeadWidth = 4;
    constexpr int kHeadLength = 6;
    constexpr int kShaftGap = 2; // between the tip and the shaft's end

    DrawBars(painter, kEdgeReach);
    const int tip = rising ? kArrowTop : kSymbolBottom;
    const int back = rising ? tip + kHeadLength : tip - kHeadLength;
    // Two strokes of the same width, which meet at the tip side by side.
    painter.drawLine(kMiddle - 1 - kHeadWidth, back, kMiddle - 1, tip);
    painter.drawLine(kMiddle, tip, kMiddle + kHeadWidth, back);
    if (rising)
        painter.drawLine(kMiddle, kArrowTop + kShaftGap, kMiddle, kSymbolBottom);
    else
        painter.drawLine(kMiddle, kArrowTop, kMiddle, kSymbolBottom - kShaftGap);
}

void DrawCoil(QPainter& painter, const LdElement& coil)
{
    constexpr int kDiameter = 60;
    constexpr int kDegree = 16; // in Qt's unit of angles
    constexpr int kHalfSweep = 14 * kDegree;
    constexpr int kTop = kWireY - kDiameter / 2;
    constexpr int kTextBottom = 21;

    DrawLeads(painter, kCoilReach);
    painter.drawArc(kMiddle - kCoilReach, kTop, kDiameter, kDiameter, 180 * kDegree - kHalfSweep,
                    2 * kHalfSweep);
    painter.drawArc(kMiddle + kCoilReach - kDiameter, kTop, kDiameter, kDiameter, -kHalfSweep,
                    2 * kHalfSweep);
    DrawText(painter, {0, 0, kLdCellWidth, kTextBottom}, Qt::AlignHCenter | Qt::AlignBottom, coil);
}

void DrawFunction(QPainter& painter, const LdElement& function)
{
    constexpr int kWidth = 2 * kLdCellWidth;
    constexpr int kLead = 12;
    constexpr int kCornerRadius = 4;
    constexpr QRect kBox(kLead, 11, kWidth - 2 * kLead, 28);

    DrawWire(painter, 0, kLead);
    DrawWire(painter, kWidth - kLead, kWidth);
    painter.setPen(kWire);
    painter.setBrush(function.selected ? kShade : QColor(Qt::white));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(QRectF(kBox).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                            kCornerRadius);
    DrawText(painter, kBox, Qt::AlignCenter, function);
}

} // namespace

void DrawLdCellBackground(QPainter& painter, QPoint corner, int columns)
{
    const QRect cells(corner, QSize(columns * kLdCellWidth, kLdCellHeight));
    painter.fillRect(cells.adjusted(2, 2, -2, -2), kShade);
}

void DrawLdElement(QPainter& painter, QPoint corner, const LdElement& element)
{
    if (element.selected && !element.IsVLine())
        DrawLdCellBackground(painter, corner, element.GetWidth());

    painter.save();
    painter.translate(corner);
    switch (element.GetType()) {
    case LdElementType::HLine:
        DrawWire(painter, 0, kLdCellWidth);
        break;
    case LdElementType::VLine:
        painter.fillRect(0, kWireY, 1, kLdCellHeight + 1, kWire);
        break;
    case LdElementType::ACondition:
    case LdElementType::BCondition:
        DrawContact(painter, element);
        break;
    case LdElementType::PositiveEdge:
    case LdElementType::NegativeEdge:
        DrawEdge(painter, element.GetType() == LdElementType::PositiveEdge);
        break;
    case LdElementType::Coil:
        DrawCoil(painter, element);
        break;
    case LdElementType::Function:
        DrawFunction(painter, element);
        break;
    }
    painter.restore();
}

} // namespace tessaro::editor
