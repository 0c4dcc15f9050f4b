#include "tests/support/peers/paced_line.h"

#include <deque>
#include <map>

namespace tessaro {

using namespace std::chrono_literals;

PacedLine::PacedLine(Peer& plc, int baud, std::chrono::microseconds answerDelay)
    : m_plc(plc)
    , m_character(10'000'000 / baud)
    , m_answerDelay(answerDelay)
{
    m_plc.HoldReplies(true);
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void PacedLine::CopyReplies(std::chrono::milliseconds delay)
{
    const std::lock_guard lock(m_mutex);
    m_copyDelay = delay;
}

std::vector<PacedLine::Clock::time_point> PacedLine::Deliveries() const
{
    const std::lock_guard lock(m_mutex);
    return m_deliveries;
}

PacedLine::Clock::duration PacedLine::WorstLatenessSince(Clock::time_point since) const
{
    const std::lock_guard lock(m_mutex);
    Clock::duration worst{};
    for (const auto& [sent, lateness] : m_lateness) {
        if (sent >= since)
            worst = std::max(worst, lateness);
    }
    return worst;
}

// The PLC begins a frame when it means to, or once the line is free; the frame reaches the
// system when its last byte is through.
void PacedLine::Run(const std::stop_token& stop)
{
    std::multimap<Clock::time_point, Frame> meant;
    std::deque<std::pair<Clock::time_point, Frame>> crossing;
    Clock::time_point lineFree{};
    for (std::size_t heard = 0; !stop.stop_requested();) {
        Clock::time_point next = Clock::now() + 10ms;
        if (!meant.empty())
            next = std::min(next, meant.begin()->first);
        if (!crossing.empty())
            next = std::min(next, crossing.front().first);
        if (const std::optional<PeerRequest> request = m_plc.AwaitRequest(heard, next)) {
            ++heard;
            const Clock::time_point end = request->time + request->bytes.size() * m_character;
            if (!request->reply.isEmpty())
                meant.emplace(end + m_answerDelay, Frame{request->reply});
        }

        const Clock::time_point now = Clock::now();
        while (!meant.empty() && meant.begin()->first <= now) {
            const auto first = meant.begin();
            lineFree = std::max(first->first, lineFree) + first->second.bytes.size() * m_character;
            crossing.emplace_back(lineFree, std::move(first->second));
            meant.erase(first);
        }
        while (!crossing.empty() && crossing.front().first <= now) {
            const auto& [through, frame] = crossing.front();
            const Clock::time_point sent = Clock::now();
            m_plc.Send(frame.bytes);
            const std::lock_guard lock(m_mutex);
            m_lateness.emplace_back(sent, sent - through);
            if (!frame.isCopy)
                m_deliveries.push_back(sent);
            if (m_copyDelay && !frame.isCopy)
                meant.emplace(through + *m_copyDelay, Frame{frame.bytes, true});
            crossing.pop_front();
        }
    }
}

} // namespace tessaro
