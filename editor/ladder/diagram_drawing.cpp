#include "editor/ladder/diagram_drawing.h"

#include "editor/ladder/element_drawing.h"
#include "platform/interface_language.h"

#include <QPainter>

namespace tessaro::editor {
namespace {

constexpr QRgb kBackground = 0xF6F6F6;
constexpr QRgb kHeader = 0xE6E6E6;
constexpr QRgb kHeaderRule = 0xCCCCCC;
constexpr QRgb kSelectedHeader = 0xB1D13E;
constexpr QRgb kInvalidMark = 0xFF6666;
constexpr QRgb kNumber = 0x363636;
constexpr QRgb kGridDot = 0x333333;
constexpr QRgb kStepRule = 0xD5D5D5;
constexpr QRgb kSelectedStep = 0xE0E0E0;
constexpr QRgb kPowerRail = 0x555555;

constexpr int kFontPixels = 14; // 10.5 points

void Fill(QPainter& painter, const Rect& rect, QRgb color)
{
    painter.fillRect(rect.left, rect.top, rect.Width(), rect.Height(), QColor(color));
}

void DrawHeader(QPainter& painter, const LdPageDoc& document, int step)
{
    const Rect grid = document.GetStepRect(step);
    const Rect header{0, grid.top, kLdHeaderWidth, grid.bottom};
    if (step == document.GetCurrentStep() && document.IsCursorOnHeader())
        Fill(painter, header, kSelectedHeader);
    if (!document.steps[step].valid)
        Fill(painter, {header.right - 6, header.top, header.right - 2, header.bottom},
             kInvalidMark);
    Fill(painter, {2, header.bottom - 1, header.right - 2, header.bottom}, kHeaderRule);
    painter.drawText(2, header.top + 4 + painter.fontMetrics().ascent(), QString::number(step + 1));
}

void DrawGridDots(QPainter& painter, Size view)
{
    for (int y = kLdCellHeight; y < view.height; y += kLdCellHeight) {
        for (int x = kLdHeaderWidth + kLdCellWidth; x < view.width; x += kLdCellWidth)
            Fill(painter, Rect::At({x, y}, {1, 1}), kGridDot);
    }
}

void DrawStep(QPainter& painter, const LdPageDoc& document, int step)
{
    const Rect grid = document.GetStepRect(step);
    const auto cornerOf = [&](int row, int column) {
        return QPoint(grid.left + column * kLdCellWidth, grid.top + row * kLdCellHeight);
    };

    for (const int y : {grid.top, grid.bottom})
        Fill(painter, {grid.left, y, grid.right, y + 1}, kStepRule);

    if (step == document.GetCurrentStep()) {
        const LdCell cursor = document.GetCursor();
        if (document.IsCursorOnHeader())
            Fill(painter, grid, kSelectedStep);
        else if (std::ranges::all_of(document.GetSelection(), &LdElement::IsVLine))
            DrawLdCellBackground(painter, cornerOf(cursor.row, cursor.column), 1);
    }

    for (const auto& element : document.steps[step].elements)
        DrawLdElement(painter, cornerOf(element->row, element->column), *element);
}

} // namespace

void DrawLdDiagram(QPainter& painter, Size viewSize, const LdPageDoc& document)
{
    QFont font(kElementFace.toString());
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    painter.setPen(QColor(kNumber));

    const auto [width, height] = viewSize;
    const int steps = static_cast<int>(document.steps.size());
    const int firstVisible = document.FindStepAt(0).value_or(steps);
    const int lastVisible = document.FindStepAt(height).value_or(steps - 1);

    Fill(painter, {kLdHeaderWidth, 0, width, height}, kBackground);
    Fill(painter, {0, 0, kLdHeaderWidth - 2, height}, kHeader);
    Fill(painter, {kLdHeaderWidth - 2, 0, kLdHeaderWidth - 1, height}, qRgb(255, 255, 255));
    Fill(painter, {kLdHeaderWidth - 1, 0, kLdHeaderWidth, height}, kHeaderRule);
    for (int step = firstVisible; step <= lastVisible; ++step)
        DrawHeader(painter, document, step);

    painter.setClipRect(kLdHeaderWidth, 0, width, height);
    DrawGridDots(painter, viewSize);
    for (int step = firstVisible; step <= lastVisible; ++step)
        DrawStep(painter, document, step);

    const int rail = document.GetStepRect(0).right;
    Fill(painter, {rail, 0, rail + 1, height}, kPowerRail);
}

} // namespace tessaro::editor
