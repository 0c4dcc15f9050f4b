#pragma once

#include "editor/ladder/page_doc.h"

class QPainter;

namespace tessaro::editor {

/// Paints a view of that size, at a cost that depends on what it shows and not on the script.
void DrawLdDiagram(QPainter& painter, Size viewSize, const LdPageDoc& document);

} // namespace tessaro::editor
