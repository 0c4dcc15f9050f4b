#include "runner/comm/terminals/owed_replies.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

constexpr std::chrono::milliseconds kLatestReply{10000};

// Long enough for a PLC that is keeping up to have said all that it has to say.
constexpr std::chrono::milliseconds kSettlingTime{500};

} // namespace

void OwedReplies::OnRequest(const TaskTarget& target, int dataSize)
{
    std::erase_if(m_requests, [](const Request& request) { return request.age > kLatestReply; });
    m_requests.push_back({target, dataSize});
}

void OwedReplies::Elapse(std::chrono::milliseconds elapsed)
{
    m_writeHold -= std::min(m_writeHold, elapsed);
    m_readHold -= std::min(m_readHold, elapsed);
    for (Request& request : m_requests)
        request.age += elapsed;
}

bool OwedReplies::OnComplete()
{
    const Request& newest = m_requests.back();
    const auto fits = [&](const Request& request) { return request.dataSize == newest.dataSize; };
    const auto misleads = [&](const Request& request) {
        return fits(request) && request.dataSize != 0 && request.target != newest.target;
    };

    if (std::ranges::any_of(m_requests, misleads)) {
        // If this reply is the oldest request's, that of the newest will be about as late.
        m_readHold = m_requests.front().age + kSettlingTime;
        m_writeHold = kSettlingTime;
        Clear();
        return false;
    }

    // A PLC answers in order: whichever request this reply is for, none before that is still owed.
    m_requests.erase(m_requests.begin(), std::ranges::find_if(m_requests, fits) + 1);
    return true;
}

void OwedReplies::OnRefused()
{
    if (m_requests.size() == 1)
        Clear();
    else
        OnGarbled();
}

// A PLC that is one reply behind stays behind for as long as each error brings the next request.
void OwedReplies::OnGarbled()
{
    if (m_requests.size() > 1)
        m_writeHold = kSettlingTime;
}

} // namespace tessaro::runner
