#pragma once

#include "common/model/channel_info.h"
#include "platform/program_folder.h"
#include "tests/support/peers/pseudo_terminal.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <netinet/in.h>

namespace tessaro {

enum class Wire { Serial, Tcp, Udp };

struct PeerRequest {
    QByteArray bytes;
    QByteArray reply;
    std::chrono::steady_clock::time_point time;
    QString senderIp; ///< over a socket
    std::uint16_t senderPort = 0;
};

/// A PLC for tests, as station 1 on a pseudo-terminal or on a loopback port that the system picks.
/// It answers on a thread of its own, and starts switched on. A subclass gives it a language and a
/// memory; it switches on at the end of its constructor, and off in its destructor.
class Peer {
public:
    virtual ~Peer() = default;

    /// A bit or a word of the memory.
    virtual int Get(char area, int address) = 0;
    virtual void Set(char area, int address, int value) = 0;

    /// Adds a channel, with the next free id, whose terminal 1 is this peer. On a serial wire it is
    /// the port with the channel's id for its number, plugged in to the program folder.
    ChannelInfo& AddChannelTo(ChannelInfoManager& channels, PlcType type) const;

    /// Makes a serial peer the port `COM<port>` of a program folder.
    void PlugIn(int port, const QString& programDir = GetProgramDir()) const;
    std::uint16_t Port() const { return m_port; }
    Wire GetWire() const { return m_wire; }

    /// Switched off, it drops its connections, refuses new ones and hears nothing. It keeps its
    /// port and its memory.
    void SwitchOff();
    void SwitchOn();

    /// While held, requests are carried out and logged, but their replies are left to Send.
    void HoldReplies(bool hold) { m_holdsReplies = hold; }

    /// To whoever sent the last request.
    void Send(const QByteArray& bytes);

    /// Whether the system has fetched all that was sent to it over a serial wire.
    bool IsDelivered() const { return m_terminal.value().IsDrained(); }

    /// Everything heard since the start, or since it was last taken.
    std::vector<PeerRequest> Requests() const;

    /// The one of that index among them, once it has come; nothing if it has not by then.
    std::optional<PeerRequest> AwaitRequest(std::size_t index,
                                            std::chrono::steady_clock::time_point until) const;
    std::vector<PeerRequest> TakeRequests();
    int RequestCount() const;

protected:
    explicit Peer(Wire wire);

    /// The reply to bytes that arrived together, empty for none. Called with the memory locked.
    virtual QByteArray Answer(const QByteArray& request) = 0;

    std::mutex m_memoryMutex;

private:
    void Run();
    bool Serve(int descriptor);

    const Wire m_wire;
    std::optional<PseudoTerminal> m_terminal;
    Descriptor m_socket; // the UDP socket, or one that keeps the TCP port reserved
    Descriptor m_listener;
    Descriptor m_stop;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_holdsReplies = false;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_requestCame;
    std::vector<PeerRequest> m_requests;
    int m_client = -1;
    sockaddr_in m_clientAddress{};
};

} // namespace tessaro
