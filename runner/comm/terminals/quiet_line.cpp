#include "runner/comm/terminals/quiet_line.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

// After a reply on a line that has not earned the gap between frames, the line must be silent
// this long, and as long again as the reply took on the line, before the next request. So a copy
// of the reply that begins up to 40 ms after it answers nothing, with 10 ms to spare, even where
// an adapter passes the copy on only once it is whole. It is also longer than the gap that Modbus
// asks between two frames at any speed a port can be set to: 3.5 characters of 12 bits at 1200
// baud are 35 ms.
constexpr std::chrono::milliseconds kQuietAfterReply{50};

// The gap between frames that Modbus asks: 3.5 characters, and no less than it fixes for speeds
// above 19200 baud.
constexpr int kGapInHalfCharacters = 7;
constexpr std::chrono::microseconds kLeastGap{1750};

// A line that copies its replies, or passes them on faster than its speed, shows it within its
// first few exchanges. Thirty read each range of a page of ten three times over, in three to four
// seconds at 9600 baud.
constexpr int kRepliesToEarn = 30;

// The clocks of the two ends of a line that frames its characters at all differ by less than this.
constexpr int kClockTolerancePercent = 5;

// Of the time that the PLC took to answer at its quickest, in percent, what a reply must take at
// least: PLCs answer at the end of a scan, which takes longer at one time than another.
constexpr int kShareOfQuickestAnswer = 50;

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
    , m_trust(need == Need::Yes && characterTime > characterTime.zero() ? Trust::Proving
                                                                        : Trust::None)
{
}

void QuietLine::OnHeard(TurnClock::Clock::time_point now)
{
    m_heard = now;
    if (!m_isRequestOut)
        Distrust();
}

void QuietLine::OnRequest(std::ptrdiff_t bytes, TurnClock::Clock::time_point writing)
{
    m_isRequestOut = true;
    m_requestBytes = bytes;
    m_writing = writing;
    m_asked = m_clock.Now();
}

bool QuietLine::AfterReply(std::ptrdiff_t bytes)
{
    const Timing timing = m_trust == Trust::None ? Timing::InTime : TimingOf(bytes);
    if (timing == Timing::TooSoon) {
        // A line that has shown that it keeps to its speed cannot have carried the reply yet. One
        // that is still proving it is believed, as the long silence lets it be.
        const bool keepsToItsSpeed = m_trust != Trust::Proving;
        Distrust();
        if (keepsToItsSpeed)
            return false;
    } else if (timing == Timing::Unsure) {
        // The terminal was held after writing the request, so the reply tells nothing of the
        // line. While the line has shown that it keeps to its speed, it might be a copy.
        if (m_trust != Trust::Proving)
            return false;
    } else if (m_trust == Trust::Proving) {
        const TurnClock::Clock::duration answer = m_heard - m_writing - Crossing(bytes);
        m_quickestAnswer = std::clamp(answer, answer.zero(), m_quickestAnswer);
        if (++m_timelyReplies == kRepliesToEarn)
            m_trust = Trust::Earned;
    }
    m_isRequestOut = false;
    m_replyBytes = bytes;
    Await(SilenceAfterReply());
    return true;
}

void QuietLine::AfterLoss(std::chrono::milliseconds owedFor)
{
    m_isRequestOut = false;
    Await(owedFor + kQuietAfterLoss);
}

void QuietLine::Distrust()
{
    if (m_trust == Trust::Proving) {
        m_trust = Trust::None;
    } else if (m_trust == Trust::Earned) {
        // The bytes may be a copy of the last reply, which the long silence would have outlasted.
        m_trust = Trust::Lost;
        m_needed = std::max(m_needed, SilenceAfterReply());
    }
}

// Both frames cross the line, one after the other, before the reply is whole.
std::chrono::microseconds QuietLine::Crossing(std::ptrdiff_t replyBytes) const
{
    return (m_requestBytes + replyBytes) * m_characterTime;
}

// While the line has the gap, the PLC is also given no less than half the time it took to answer
// at its quickest while the line proved itself: a copy may come after the line's time, but before
// the reply of a PLC that takes a while. Without the gap, the long silence keeps such copies away,
// and a PLC that has become quicker is not taken for one that repeats itself.
//
// The request went out between the start of its write and the moment the terminal noted it. A
// reply too soon even from the start is too soon; one too soon only from that moment is unsure:
// the terminal's thread was held in between, as a busy machine may hold it for milliseconds.
QuietLine::Timing QuietLine::TimingOf(std::ptrdiff_t replyBytes) const
{
    const auto answer = m_trust == Trust::Earned ? m_quickestAnswer : m_quickestAnswer.zero();
    const auto least =
        Crossing(replyBytes) * (100 - kClockTolerancePercent) + answer * kShareOfQuickestAnswer;
    if ((m_heard - m_writing) * 100 < least)
        return Timing::TooSoon;
    return (m_heard - m_asked) * 100 < least ? Timing::Unsure : Timing::InTime;
}

std::chrono::microseconds QuietLine::SilenceAfterReply() const
{
    if (m_trust == Trust::Earned)
        return std::max(m_characterTime * kGapInHalfCharacters / 2, kLeastGap);
    return kQuietAfterReply + m_replyBytes * m_characterTime;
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
