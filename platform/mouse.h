#pragma once

#include "platform/geometry.h"

#include <QMouseEvent>

namespace tessaro {

/// Where the pointer is, within the widget that got the event.
inline Point PointOf(const QMouseEvent& event)
{
    return {event.pos().x(), event.pos().y()};
}

} // namespace tessaro
