#include "platform/ui/keyboard_locks.h"

#include <QGuiApplication>

#include <bitset>
#include <cstdlib>

#include <xcb/xcb.h>

namespace tessaro {

KeyboardLocks GetKeyboardLocks()
{
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const server = x11 ? x11->connection() : nullptr;
    if (!server)
        return {};
    auto* const reply =
        xcb_get_keyboard_control_reply(server, xcb_get_keyboard_control(server), nullptr);
    const std::bitset<3> lamps(reply ? reply->led_mask : 0);
    std::free(reply);
    return {.caps = lamps[0], .num = lamps[1], .scroll = lamps[2]};
}

} // namespace tessaro
