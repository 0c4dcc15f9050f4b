#include "tests/support/message_log.h"

#include <utility>

namespace tessaro {

MessageLog::MessageLog()
{
    m_previous = SetMessageHandler([this](const Message& message) {
        m_messages.push_back(message);
        if (message.buttons == MessageButtons::Ok)
            return true;
        if (m_answers.empty())
            return false;
        const bool answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

MessageLog::~MessageLog()
{
    SetMessageHandler(std::move(m_previous));
}

std::vector<Message> MessageLog::Take()
{
    return std::exchange(m_messages, {});
}

QStringList MessageLog::TakeTexts()
{
    QStringList texts;
    for (const Message& message : Take())
        texts << message.text;
    return texts;
}

void PrintTo(const Message& message, std::ostream* out)
{
    *out << '[' << message.caption.toStdString() << "] " << message.text.toStdString() << " (icon "
         << static_cast<int>(message.icon) << ')';
}

} // namespace tessaro
