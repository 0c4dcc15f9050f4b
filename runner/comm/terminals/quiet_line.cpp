#include "runner/comm/terminals/quiet_line.h"

namespace tessaro::runner {
namespace {

// A reply that comes this long after its request has timed out is still thrown away.
constexpr std::chrono::milliseconds kQuietAfterLoss{1000};

// A line that keeps talking for this much longer is noise, whose next frame is judged like any
// other. So a lost reply delays the polling by its timeout and 1.5 s at most.
constexpr std::chrono::milliseconds kPatience{500};

} // namespace

QuietLine::QuietLine(std::optional<std::chrono::microseconds> frameGap)
    : m_frameGap(frameGap)
{
}

void QuietLine::Elapse(std::chrono::milliseconds elapsed)
{
    m_waited += elapsed;
    m_silent = std::exchange(m_heard, false) ? std::chrono::microseconds{} : m_silent + elapsed;
}

void QuietLine::AfterReply()
{
    if (!m_frameGap)
        return;
    m_needed = *m_frameGap;
    m_longest = m_needed + kPatience;
    m_waited = {};
}

void QuietLine::AfterLoss(std::chrono::milliseconds owedFor)
{
    if (!m_frameGap)
        return;
    m_needed = owedFor + kQuietAfterLoss;
    m_longest = m_needed + kPatience;
    m_silent = {};
    m_waited = {};
}

// A turn of no time proves no silence.
bool QuietLine::IsQuiet() const
{
    return !m_frameGap || (m_silent > std::chrono::microseconds{} && m_silent >= m_needed)
        || m_waited >= m_longest;
}

} // namespace tessaro::runner
