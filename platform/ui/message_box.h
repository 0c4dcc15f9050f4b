#pragma once

#include "platform/message_box.h"

namespace tessaro {

/// Shows the message in a modal box and says whether it was answered with OK or Yes. Timers keep
/// running while it is open, and a box opened in a mouse press takes the release. A Yes/No box
/// closes only by one of its buttons. The programs make it the message handler.
bool AskUser(const Message& message);

} // namespace tessaro
