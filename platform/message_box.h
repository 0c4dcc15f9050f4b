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

/// Hands the message to the handler and says whether it was answered with OK or Yes. The programs
/// set the boxes of platform/ui as the handler; without one the message is only logged, and
/// answered with No.
bool ShowMessage(const Message& message);

void ShowWarning(QStringView text, QStringView caption = u"提示");
void ShowError(QStringView text, QStringView caption);
bool AskYesNo(QStringView text, QStringView caption = u"提示");

/// Sets who answers the messages from now on. Returns the previous one.
using MessageHandler = std::function<bool(const Message&)>;
MessageHandler SetMessageHandler(MessageHandler handler);

} // namespace tessaro
