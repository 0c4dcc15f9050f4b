#pragma once

namespace tessaro {

struct KeyboardLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

/// The lamps of the keyboard, which Qt does not tell. All are off where there is no X server.
KeyboardLocks GetKeyboardLocks();

} // namespace tessaro
