#include "editor/page/handles.h"

namespace tessaro::editor {
namespace {

using enum Handle::Edge;

int HandleStart(Handle::Edge edge, std::int64_t near, std::int64_t far)
{
    if (edge == None)
        return Saturate(near + (far - near) / 2 - kHandleSize / 2);
    return Saturate(edge == Near ? near - kHandleSize : far);
}

} // namespace

Rect GetHandleRect(Handle handle, const Rect& element)
{
    return Rect::At({HandleStart(handle.horizontal, element.left, element.right),
                     HandleStart(handle.vertical, element.top, element.bottom)},
                    {kHandleSize, kHandleSize});
}

std::optional<Handle> HitTestHandle(const Rect& element, Point point)
{
    for (const Handle handle : kHandles) {
        if (GetHandleRect(handle, element).Contains(point))
            return handle;
    }
    return std::nullopt;
}

Rect DragHandle(Handle handle, const Rect& rect, int dx, int dy)
{
    return rect.Adjusted(handle.horizontal == Near ? dx : 0, handle.vertical == Near ? dy : 0,
                         handle.horizontal == Far ? dx : 0, handle.vertical == Far ? dy : 0);
}

Qt::CursorShape GetHandleCursor(Handle handle)
{
    if (handle.horizontal == None)
        return Qt::SizeVerCursor;
    if (handle.vertical == None)
        return Qt::SizeHorCursor;
    return handle.horizontal == handle.vertical ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

} // namespace tessaro::editor
