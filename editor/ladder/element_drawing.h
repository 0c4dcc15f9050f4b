#pragma once

#include "common/ladder/element.h"

class QPainter;
class QPoint;

namespace tessaro::editor {

/// Shades the cells of a row that are selected or hold the cursor.
void DrawLdCellBackground(QPainter& painter, QPoint corner, int columns);

/// Draws an element whose first cell has its top left corner there, in the painter's font.
void DrawLdElement(QPainter& painter, QPoint corner, const LdElement& element);

} // namespace tessaro::editor
