#include "runner/comm/terminals/owed_replies.h"

#include <algorithm>
#include <functional>

namespace tessaro::runner {
namespace {

constexpr std::chrono::milliseconds kLatestReply{10000};

// Long enough for a PLC that is keeping up to have said all that it has to say.
constexpr std::chrono::milliseconds kSettlingTime{500};

} // namespace

void OwedReplies::OnRequest(const TaskTarget& target, int dataSize)
{
    std::erase_if(m_requests, std::mem_fn(&Request::IsGivenUp));
    m_timedOut = m_timedOut && !m_requests.empty();
    m_requests.push_back({target, dataSize, kLatestReply});
}

void OwedReplies::Elapse(std::chrono::milliseconds elapsed)
{
    m_settling -= std::min(m_settling, elapsed);
    for (Request& request : m_requests)
        request.age += elapsed;
}

bool OwedReplies::OnComplete()
{
    Request& newest = m_requests.back();
    const auto fits = [&](const Request& request) { return request.dataSize == newest.dataSize; };
    const auto misleads = [&](const Request& request) {
        return fits(request) && request.dataSize != 0 && request.target != newest.target;
    };

    const bool believed = std::ranges::none_of(m_requests, misleads);
    if (!believed) {
        newest.distrusted = true;
        m_settling = kSettlingTime;

        // After mere noise, the newest reply will take about as long as the oldest may have. Of a
        // PLC that has missed a timeout, nothing of the kind can be said.
        if (!m_timedOut) {
            newest.givenUpAt =
                std::min(newest.age + m_requests.front().age + kSettlingTime, kLatestReply);
        }
    }

    // A PLC answers in order: whichever request this reply is for, none before that is still owed.
    m_requests.erase(m_requests.begin(), std::ranges::find_if(m_requests, fits) + 1);
    return believed;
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
        m_settling = kSettlingTime;
}

bool OwedReplies::HoldsRead(int dataSize) const
{
    return std::ranges::any_of(m_requests, [&](const Request& request) {
        return request.distrusted && request.dataSize == dataSize && !request.IsGivenUp();
    });
}

} // namespace tessaro::runner
