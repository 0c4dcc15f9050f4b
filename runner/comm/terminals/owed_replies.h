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
/// answer two different ones, and then holds back the reads until the PLC has caught up.
class OwedReplies {
public:
    /// The data size of a write's reply is 0.
    void OnRequest(const TaskTarget& target, int dataSize);
    void Elapse(std::chrono::milliseconds elapsed);

    /// A complete reply fits the newest request. Says whether it can be believed.
    bool OnComplete();
    void OnRefused();
    void OnGarbled();

    /// Nothing is owed any more.
    void Clear() { m_requests.clear(); }

    // Writes wait only briefly: an operator is behind them, and they store nothing.
    bool HoldsWrites() const { return m_writeHold.count() > 0; }
    bool HoldsReads() const { return HoldsWrites() || m_readHold.count() > 0; }

private:
    struct Request {
        TaskTarget target;
        int dataSize = 0;
        std::chrono::milliseconds age{};
    };

    std::deque<Request> m_requests; // oldest first
    std::chrono::milliseconds m_writeHold{};
    std::chrono::milliseconds m_readHold{};
};

} // namespace tessaro::runner
