#pragma once

#include "common/visuals/canvas.h"

namespace tessaro {

/// Marks an element that is not valid, in the top right corner of its rectangle.
void DrawInvalidIcon(CCanvas& canvas, const Rect& element);

/// Where DrawInvalidIcon draws. Over an element narrower or lower than the mark, it reaches out.
Rect InvalidIconRect(const Rect& element);

/// Stretches the padlock over a rectangle.
void DrawLockIcon(CCanvas& canvas, const Rect& rect);

} // namespace tessaro
