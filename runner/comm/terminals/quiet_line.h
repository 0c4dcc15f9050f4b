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
///
/// How long is long enough depends on how far the line can be trusted. A serial line starts with a
/// silence after each reply that outlasts a copy sent soon after it, and earns the gap between
/// frames alone by carrying many replies, each no sooner than its speed allows, and nothing out of
/// turn. Once earned, a reply that is whole before its request and itself could have crossed the
/// line, and the PLC have answered in half the time that it took at its quickest while the line
/// proved itself, answers nothing: it must be a copy of an earlier one. Such a copy, or bytes out
/// of turn, take the gap away for good, though replies are still judged by the line's speed. A port
/// that passes replies on faster than its speed, as a pseudo-terminal does, so never earns it. A
/// reply that seems too soon only because the terminal was held after writing its request counts
/// neither way, and is not taken while the line is judged by its speed.
class QuietLine {
public:
    enum class Need : bool {
        No, ///< replies name their requests, so the line is always quiet enough
        Yes,
    };

    /// `characterTime` is what a byte takes on the line, none on a socket.
    QuietLine(Need need, std::chrono::microseconds characterTime, const TurnClock& clock);

    /// The time by which bytes fetched from now on are heard.
    TurnClock::Clock::time_point Now() const { return m_clock.Now(); }

    /// Bytes have been heard since `now`. While no request is out they are out of turn.
    void OnHeard(TurnClock::Clock::time_point now);

    /// A request of so many bytes has gone out, written from `writing` on.
    void OnRequest(std::ptrdiff_t bytes, TurnClock::Clock::time_point writing);

    /// A whole reply of so many bytes has come, good or refused, with the last bytes heard. False
    /// when it came too soon to answer the request, which is then still waited for.
    [[nodiscard]] bool AfterReply(std::ptrdiff_t bytes);

    /// A reply has not come, or is garbled: it may still be on its way, in full or in part, and
    /// would have been waited for this much longer.
    void AfterLoss(std::chrono::milliseconds owedFor);

    /// From when the line is quiet enough, unless more is heard.
    TurnClock::Clock::time_point QuietFrom() const;
    bool IsQuiet() const { return m_clock.Now() >= QuietFrom(); }

private:
    enum class Trust {
        Proving, ///< replies are believed, but followed by the long silence
        Earned,  ///< only the gap between frames follows a reply
        Lost,    ///< the line keeps to its speed, but talks out of turn: the long silence again
        None,    ///< for the rest of the run, or for want of a speed to judge by
    };

    enum class Timing {
        InTime,
        Unsure, ///< too soon only because the terminal was held after writing the request
        TooSoon,
    };

    void Distrust();
    std::chrono::microseconds Crossing(std::ptrdiff_t replyBytes) const;
    Timing TimingOf(std::ptrdiff_t replyBytes) const;
    std::chrono::microseconds SilenceAfterReply() const;
    void Await(std::chrono::microseconds silence);

    const Need m_need;
    const std::chrono::microseconds m_characterTime;
    const TurnClock& m_clock;
    Trust m_trust;
    int m_timelyReplies = 0; // while proving
    // Beyond the line's time, while proving: how soon the PLC answered at its quickest.
    TurnClock::Clock::duration m_quickestAnswer = TurnClock::Clock::duration::max();
    bool m_isRequestOut = false;
    std::ptrdiff_t m_requestBytes = 0;
    std::ptrdiff_t m_replyBytes = 0;          // of the last reply
    TurnClock::Clock::time_point m_writing{}; // when the last request began to be written
    TurnClock::Clock::time_point m_asked{};   // and when the terminal noted that it had gone out
    TurnClock::Clock::time_point m_heard{};   // the last byte
    TurnClock::Clock::time_point m_since{};   // the reply or the loss that is waited after
    std::chrono::microseconds m_needed{};     // of silence
};

} // namespace tessaro::runner
