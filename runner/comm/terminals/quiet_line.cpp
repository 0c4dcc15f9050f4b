#include "runner/comm/terminals/quiet_line.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

// A reply that comes this long after its request has timed out is still thrown away.
constexpr std::chrono::milliseconds kQuietAfterLoss{1000};

// A line that keeps talking for this much longer is noise, whose next frame is judged like any
// other. So a lost reply delays the polling by its timeout and 1.5 s at most.
constexpr std::chrono::milliseconds kPatience{500};

} // namespace

QuietLine::QuietLine(std::optional<std::chrono::microseconds> frameGap, const TurnClock& clock)
    : m_frameGap(frameGap)
    , m_clock(clock)
{
}

void QuietLine::AfterReply()
{
    if (m_frameGap)
        Await(*m_frameGap);
}

void QuietLine::AfterLoss(std::chrono::milliseconds owedFor)
{
    if (m_frameGap)
        Await(owedFor + kQuietAfterLoss);
}

void QuietLine::Await(std::chrono::microseconds silence)
{
    m_since = m_clock.Now();
    m_needed = silence;
}

bool QuietLine::IsQuiet() const
{
    const TurnClock::Clock::time_point now = m_clock.Now();
    return !m_frameGap || now - std::max(m_heard, m_since) >= m_needed
        || now - m_since >= m_needed + kPatience;
}

} // namespace tessaro::runner
