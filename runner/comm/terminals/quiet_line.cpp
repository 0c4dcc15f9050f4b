#include "runner/comm/terminals/quiet_line.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

// After a reply, the line must be silent this long, and as long again as the reply took on the
// line, before the next request. So a copy of the reply that begins up to 40 ms after it answers
// nothing, with 10 ms to spare, even where an adapter passes the copy on only once it is whole.
// It is also longer than the gap that Modbus asks between two frames at any speed a port can be
// set to: 3.5 characters of 12 bits at 1200 baud are 35 ms.
constexpr std::chrono::milliseconds kQuietAfterReply{50};

// A reply that comes this long after its request has timed out is still thrown away.
constexpr std::chrono::milliseconds kQuietAfterLoss{1000};

// A line that keeps talking for this much longer is noise, whose next frame is judged like any
// other. So a lost reply delays the polling by its timeout and 1.5 s at most.
constexpr std::chrono::milliseconds kPatience{500};

} // namespace

QuietLine::QuietLine(Need need, std::chrono::microseconds characterTime, const TurnClock& clock)
    : m_need(need)
    , m_characterTime(characterTime)
    , m_clock(clock)
{
}

void QuietLine::AfterReply(std::ptrdiff_t bytes)
{
    Await(kQuietAfterReply + bytes * m_characterTime);
}

void QuietLine::AfterLoss(std::chrono::milliseconds owedFor)
{
    Await(owedFor + kQuietAfterLoss);
}

void QuietLine::Await(std::chrono::microseconds silence)
{
    m_since = m_clock.Now();
    m_needed = silence;
}

TurnClock::Clock::time_point QuietLine::QuietFrom() const
{
    if (m_need == Need::No)
        return TurnClock::Clock::time_point::min();
    return std::min(std::max(m_heard, m_since) + m_needed, m_since + m_needed + kPatience);
}

} // namespace tessaro::runner
