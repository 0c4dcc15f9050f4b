#include "platform/message_box.h"

#include <QDebug>

#include <utility>

namespace tessaro {
namespace {

MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

bool ShowMessage(const Message& message)
{
    if (Handler())
        return Handler()(message);
    qWarning().noquote() << message.caption << message.text;
    return false;
}

void ShowWarning(QStringView text, QStringView caption)
{
    ShowMessage({text.toString(), caption.toString(), MessageIcon::Warning});
}

void ShowError(QStringView text, QStringView caption)
{
    ShowMessage({text.toString(), caption.toString(), MessageIcon::Error});
}

bool AskYesNo(QStringView text, QStringView caption)
{
    return ShowMessage(
        {text.toString(), caption.toString(), MessageIcon::Question, MessageButtons::YesNo});
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

} // namespace tessaro
