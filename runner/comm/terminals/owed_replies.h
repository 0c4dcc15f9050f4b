#pragma once

#include "runner/comm/protocols/protocol.h"

#include <chrono>
#include <deque>

namespace tessaro::runner {

/// Keeps a late reply from being taken for that of a later request.
///
/// Most protocols do not say which request a reply answers. So once a request has gone without its
/// reply, the next one that fits may carry another range's values. This class remembers the
/// requests of the last ten seconds that are still owed a reply, distrusts a reply that could
/// answer two different ones, and then holds back the reads of that size until the PLC has caught
/// up: until it has answered a later request, or the reply that it may owe is given up.
class OwedReplies {
public:
    /// The data size of a write's reply is 0.
    void OnRequest(const TaskTarget& target, int dataSize);
    void Elapse(std::chrono::milliseconds elapsed);

    /// A complete reply fits the newest request. Says whether it can be believed.
    bool OnComplete();
    void OnRefused();
    void OnGarbled();
    void OnTimeout() { m_timedOut = true; }

    /// Nothing is owed any more.
    void Clear() { m_requests.clear(); }

    /// A brief pause for writes and reads alike, in which stray replies can pass.
    bool IsSettling() const { return m_settling.count() > 0; }

    /// Whether the reply to a read of this size could not be believed.
    bool HoldsRead(int dataSize) const;

private:
    struct Request {
        TaskTarget target;
        int dataSize = 0;
        std::chrono::milliseconds givenUpAt{}; ///< an age
        std::chrono::milliseconds age{};
        bool distrusted = false;

        bool IsGivenUp() const { return age >= givenUpAt; }
    };

    std::deque<Request> m_requests; // oldest first
    std::chrono::milliseconds m_settling{};
    bool m_timedOut = false; // since the last time that nothing was owed
};

} // namespace tessaro::runner
