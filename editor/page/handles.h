#pragma once

#include "platform/geometry.h"

#include <Qt>

#include <array>
#include <optional>

namespace tessaro::editor {

/// The side of a handle, and so the margin around a selected element that holds the handles.
inline constexpr int kHandleSize = 6;

/// One of the eight squares around a selected element, named by the edges that it drags.
struct Handle {
    enum class Edge { Near, None, Far }; ///< near is left or top

    Edge horizontal;
    Edge vertical;

    bool operator==(const Handle&) const = default;
};

inline constexpr Handle kTopLeft{Handle::Edge::Near, Handle::Edge::Near};
inline constexpr Handle kTop{Handle::Edge::None, Handle::Edge::Near};
inline constexpr Handle kTopRight{Handle::Edge::Far, Handle::Edge::Near};
inline constexpr Handle kRight{Handle::Edge::Far, Handle::Edge::None};
inline constexpr Handle kBottomRight{Handle::Edge::Far, Handle::Edge::Far};
inline constexpr Handle kBottom{Handle::Edge::None, Handle::Edge::Far};
inline constexpr Handle kBottomLeft{Handle::Edge::Near, Handle::Edge::Far};
inline constexpr Handle kLeft{Handle::Edge::Near, Handle::Edge::None};

/// Where the handles of a tiny element overlap, the earlier one is hit.
inline constexpr std::array kHandles{kTopLeft,     kTop,    kTopRight,   kRight,
                                     kBottomRight, kBottom, kBottomLeft, kLeft};

Rect GetHandleRect(Handle handle, const Rect& element);
std::optional<Handle> HitTestHandle(const Rect& element, Point point);

/// The rectangle with the handle's edges moved.
Rect DragHandle(Handle handle, const Rect& rect, int dx, int dy);

Qt::CursorShape GetHandleCursor(Handle handle);

} // namespace tessaro::editor
