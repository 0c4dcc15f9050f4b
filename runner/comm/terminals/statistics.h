#pragma once

#include "runner/comm/terminals/terminal_status.h"

#include <deque>

namespace tessaro::runner {

/// The results of a terminal's last 50 exchanges, and how many requests are unanswered.
class TermCommStats {
public:
    enum class Result { Pending, Ok, ProtocolError, Timeout };

    /// A request was handed to the device. It counts whether or not that could send it.
    void RecordRequest();

    /// Settles the pending exchange; without one, the result stands for itself.
    void RecordResult(Result result);

    void ResetUnanswered() { m_unanswered = 0; }

    /// Without the ids.
    TerminalStatus GetStatus() const;

private:
    void Append(Result result);

    std::deque<Result> m_results;
    int m_unanswered = 0;
};

} // namespace tessaro::runner
