#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

namespace tessaro::runner {

/// The time of a channel, by which its terminals tell how long their line has been silent. While
/// the channel's thread runs it is the steady clock; a caller that keeps the time in place of the
/// thread moves it on by each turn that it gives, so bytes are heard at the time of the last turn.
class TurnClock {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point Now() const
    {
        return m_isSteady ? Clock::now() : Clock::time_point(m_kept.load());
    }

    /// Moves the kept time on by a turn; it tells only until the thread keeps the time.
    void Pass(std::chrono::milliseconds turn) { m_kept = m_kept.load() + turn; }

    /// The thread keeps the time from now on.
    void BecomeSteady() { m_isSteady = true; }

private:
    std::atomic<bool> m_isSteady = false;
    std::atomic<Clock::duration> m_kept{};
};

/// Keeps a request off a line that is still talking.
///
/// Most protocols do not say which request a reply answers, so a reply that comes late, or twice,
/// would be taken for that of the next request. Instead of judging such a reply, the terminal sends
/// the next request only onto a line that has been silent for long enough since its last byte:
/// what arrives before then answers nothing and is thrown away.
class QuietLine {
public:
    enum class Need : bool {
        No, ///< replies name their requests, so the line is always quiet enough
        Yes,
    };

    /// `characterTime` is what a byte takes on the line, none on a socket.
    QuietLine(Need need, std::chrono::microseconds characterTime, const TurnClock& clock);

    void OnHeard() { m_heard = m_clock.Now(); }

    /// A whole reply of so many bytes has come, good or bad.
    void AfterReply(std::ptrdiff_t bytes);

    /// A reply has not come, or is garbled: it may still be on its way, in full or in part, and
    /// would have been waited for this much longer.
    void AfterLoss(std::chrono::milliseconds owedFor);

    /// From when the line is quiet enough, unless more is heard.
    TurnClock::Clock::time_point QuietFrom() const;
    bool IsQuiet() const { return m_clock.Now() >= QuietFrom(); }

private:
    void Await(std::chrono::microseconds silence);

    const Need m_need;
    const std::chrono::microseconds m_characterTime;
    const TurnClock& m_clock;
    TurnClock::Clock::time_point m_heard{}; // the last byte
    TurnClock::Clock::time_point m_since{}; // the reply or the loss that is waited after
    std::chrono::microseconds m_needed{};   // of silence
};

} // namespace tessaro::runner
