#pragma once

#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"

#include <span>
#include <vector>

// The only way by which a page reaches the screen: the caller names what has changed. An element
// that moves, changes its size or what it shows, or is hidden or shown, has changed both what it
// drew before and what it draws after: both its drawn rectangles (GetDrawnRect).

namespace tessaro {

/// Clears each rectangle, draws the shown elements whose drawn rectangles meet it, and presents
/// them all. While the device is lost and cannot be reset, nothing happens.
void RedrawRects(CCanvas& canvas, const ControlManager& controls, std::span<const Rect> rects);

void RedrawRect(CCanvas& canvas, const ControlManager& controls, const Rect& rect);
void RedrawAll(CCanvas& canvas, const ControlManager& controls);

/// Redraws what the element draws now, which is enough for a change that leaves its drawn
/// rectangle as it was.
void RedrawElement(CCanvas& canvas, const ControlManager& controls, const PControl& element);

/// Adds the drawn rectangles of an element from before and after a change to those to redraw:
/// one rectangle around both where they meet.
void NoteChange(std::vector<Rect>& dirty, const Rect& before, const Rect& after);

/// Removes the previous band and draws the new one. Either may be empty.
void DrawRubberBand(CCanvas& canvas, const ControlManager& controls, const Rect& band,
                    const Rect& previous);

} // namespace tessaro
