#pragma once

#include "tests/support/peers/peer.h"

#include <optional>

namespace tessaro {

/// A serial line of some speed between the system and a peer. Each frame reaches the other end
/// whole, once its last byte would have crossed the line; the PLC begins its reply a while after
/// its request's last byte, and sends its frames one after the other. It may send every reply
/// twice. A character takes ten bits: 8N1 and 7E1 alike.
class PacedLine {
public:
    using Clock = std::chrono::steady_clock;

    /// Takes over the replies of a serial peer that has heard nothing yet.
    PacedLine(Peer& plc, int baud, std::chrono::microseconds answerDelay);

    std::chrono::microseconds CharacterTime() const { return m_character; }

    /// From now on, the PLC sends every reply again so long after it.
    void CopyReplies(std::chrono::milliseconds delay);

    /// When the reply to each request, not its copy, reached the system.
    std::vector<Clock::time_point> Deliveries() const;

    /// How late it handed a frame over at worst, of those it handed over since a time. Starved of
    /// the processor, it hands frames over late and in bunches: it no longer keeps the line's time.
    Clock::duration WorstLatenessSince(Clock::time_point since) const;

private:
    struct Frame {
        QByteArray bytes;
        bool isCopy = false;
    };

    void Run(const std::stop_token& stop);

    Peer& m_plc;
    const std::chrono::microseconds m_character;
    const std::chrono::microseconds m_answerDelay;

    mutable std::mutex m_mutex;
    std::optional<std::chrono::milliseconds> m_copyDelay;
    std::vector<Clock::time_point> m_deliveries;
    std::vector<std::pair<Clock::time_point, Clock::duration>> m_lateness; // by frame handed over

    std::jthread m_thread; // last, so that it ends first
};

} // namespace tessaro
