#pragma once

#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"

#include <span>

// The only way by which a page reaches the screen: the caller names what has changed.

namespace tessaro {

/// Clears each rectangle, draws the shown elements that meet it, and presents them all. While the
/// device is lost and cannot be reset, nothing happens.
void RedrawRects(CCanvas& canvas, const ControlManager& controls, std::span<const Rect> rects);

void RedrawRect(CCanvas& canvas, const ControlManager& controls, const Rect& rect);
void RedrawAll(CCanvas& canvas, const ControlManager& controls);
void RedrawElement(CCanvas& canvas, const ControlManager& controls, const PControl& element);

/// Removes the previous band and draws the new one. Either may be empty.
void DrawRubberBand(CCanvas& canvas, const ControlManager& controls, const Rect& band,
                    const Rect& previous);

} // namespace tessaro
