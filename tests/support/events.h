#pragma once

#include <QDialog>

#include <chrono>
#include <functional>

namespace tessaro {

/// Runs the event loop until the condition holds. False when it still does not after a time that
/// no passing test comes near.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = std::chrono::seconds(30));

/// Runs `open`, which must show one modal dialog, and `operate` on that dialog while it is open and
/// active. A dialog that `operate` leaves open is cancelled. Calls can be nested.
void WithModalDialog(const std::function<void()>& open,
                     const std::function<void(QDialog&)>& operate);

} // namespace tessaro
