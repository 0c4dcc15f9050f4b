#pragma once

namespace tessaro::runner {

/// A terminal that leaves more requests than this unanswered counts as failed.
inline constexpr int kMostUnanswered = 3;

/// How a terminal is doing.
struct TerminalStatus {
    int channel = 0;
    int terminal = 0;

    // The results among its last 50 exchanges.
    int ok = 0;
    int timeouts = 0;
    int protocolErrors = 0;

    int unanswered = 0; ///< requests since the last reply or reconnection, 4 at most

    bool HasFailed() const { return unanswered > kMostUnanswered; }

    bool operator==(const TerminalStatus&) const = default;
};

} // namespace tessaro::runner
