#pragma once

#include "runner/comm/devices/completion_port.h"
#include "runner/comm/terminals/terminal.h"

#include <condition_variable>
#include <thread>

namespace tessaro::runner {

/// The terminals of one channel, and the thread that gives each of them a turn every 30 ms, and
/// one more as soon as a terminal's line falls quiet.
class RnChannel {
public:
    /// Null for a serial port that cannot be opened, and for an unknown kind.
    static std::unique_ptr<RnChannel> Open(const ChannelInfo& info, CompletionPort& port);

    virtual ~RnChannel() = default;

    /// Adds a terminal of the channel's record, before the thread starts.
    virtual bool OpenNode(const NodeInfo& info) = 0;

    int GetId() const { return m_id; }
    const std::vector<std::unique_ptr<RnTerm>>& GetTerminals() const { return m_terminals; }

    /// One turn, of the thread or of a caller that keeps the time in its place.
    void Tick(std::chrono::milliseconds elapsed);
    void StartThread();
    void StopThread();

protected:
    explicit RnChannel(int id);

    /// For a terminal whose exchange has ended, on any thread: the thread looks again at when its
    /// terminals may send. It takes a lock of its own, inside any terminal's.
    void LookAgain();

    TurnClock m_clock; // before the terminals, which go by it
    std::vector<std::unique_ptr<RnTerm>> m_terminals;

private:
    TurnClock::Clock::time_point NextTurn(TurnClock::Clock::time_point beat,
                                          TurnClock::Clock::time_point lastTurn) const;
    void ChannelThreadProc(const std::stop_token& stop);

    int m_id;
    std::mutex m_lookMutex;
    std::condition_variable_any m_look;
    bool m_looksAgain = false;
    std::jthread m_thread;
};

} // namespace tessaro::runner
