#pragma once

#include <functional>

namespace tessaro {

/// While it lives, the handler is called once, on the UI thread, when the connection to the X
/// server has broken. Qt then ends the process by exit() at once, without returning from the event
/// loop, so this is the last moment at which the program can still close what it has open. There
/// can be only one at a time.
class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> handler);
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
    ~DisplayLoss();
};

} // namespace tessaro
