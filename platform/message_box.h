#pragma once

#include "platform/strings.h"

#include <functional>

namespace tessaro {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };

struct Message {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool secondButtonIsDefault = false;

    bool operator==(const Message&) const = default;
};

/// Shows a modal box and says whether it was answered with OK or Yes. Timers keep running while it
/// is open, and a box opened in a mouse press takes the release. A Yes/No box closes only by one of
/// its buttons.
bool ShowMessage(const Message& message);

void ShowWarning(QStringView text, QStringView caption = u"提示");
void ShowError(QStringView text, QStringView caption);
bool AskYesNo(QStringView text, QStringView caption = u"提示");

/// While a handler is set, it gets every message in place of the user. Returns the previous one.
using MessageHandler = std::function<bool(const Message&)>;
MessageHandler SetMessageHandler(MessageHandler handler);

} // namespace tessaro
