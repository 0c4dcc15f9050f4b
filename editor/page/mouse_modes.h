#pragma once

#include "platform/geometry.h"

#include <Qt>

#include <memory>

namespace tessaro::editor {

class Workbench;
struct EditingTools;

/// One gesture of the mouse, from just after its button went down. It points to elements, so it
/// must be over before anything else adds or removes any.
class MouseHandLanguage {
public:
    virtual ~MouseHandLanguage() = default;

    virtual void OnMove(Point point) = 0;
    virtual void OnUp(Point point) = 0;

    /// The gesture ends without a release. What it has done so far stays.
    virtual void OnCancel() {}
};

/// Does what a press of the button means here: placing an element or toggling one's selection,
/// which end at once and give null, or the start of a move, a resize or a rubber band.
std::unique_ptr<MouseHandLanguage> BeginGesture(Workbench& bench, EditingTools& tools, Point point,
                                                Qt::KeyboardModifiers modifiers);

/// A resize cursor over a handle that can be dragged, and the arrow elsewhere.
Qt::CursorShape GetCursorAt(const Workbench& bench, Point point);

/// Moves the selection a step for an arrow key, and ignores any other.
void NudgeSelection(Workbench& bench, Qt::Key key);

} // namespace tessaro::editor
