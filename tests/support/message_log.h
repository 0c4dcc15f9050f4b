#pragma once

#include "platform/message_box.h"

#include <deque>
#include <ostream>
#include <vector>

namespace tessaro {

/// Stands in for the user at message boxes while it lives. Without one, any box fails the test.
class MessageLog {
public:
    MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;
    ~MessageLog();

    /// The answer to the next question, true for Yes or OK. Unanswered questions get No.
    void WillAnswer(bool answer) { m_answers.push_back(answer); }

    /// The boxes shown since the last call of either.
    std::vector<Message> Take();
    QStringList TakeTexts();

private:
    MessageHandler m_previous;
    std::deque<bool> m_answers;
    std::vector<Message> m_messages;
};

void PrintTo(const Message& message, std::ostream* out);

} // namespace tessaro
