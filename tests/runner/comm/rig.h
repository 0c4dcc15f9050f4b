#pragma once

#include "runner/comm/communication.h"
#include "tests/support/events.h"
#include "tests/support/peers/peer.h"
#include "tests/support/testing.h"

namespace tessaro::runner {

using namespace std::chrono_literals;

/// A turn long enough for a short reply at 9600 baud and the silence that must follow it before the
/// next request.
constexpr std::chrono::milliseconds kTurnAfterReply = 100ms;

/// A PLC family on one kind of wire, and where its bits and words are.
struct Link {
    struct Area {
        char name;
        int first;     ///< the first address of the tests
        char peerName; ///< the same place as the peer knows it
        int peerFirst;

        QString At(int offset) const { return name + QString::number(first + offset); }
        QString Range(int offset, int count) const;
        int Get(Peer& peer, int offset) const { return peer.Get(peerName, peerFirst + offset); }
        void Set(Peer& peer, int offset, int value) const
        {
            peer.Set(peerName, peerFirst + offset, value);
        }
    };

    const char* name;
    PlcType type;
    Wire wire;
    Area words;
    std::optional<Area> bits;

    std::unique_ptr<Peer> StartPeer() const;
};

std::vector<Link> AllLinks();
std::string LinkName(const testing::TestParamInfo<Link>& info);
void PrintTo(const Link& link, std::ostream* out);
void PrintTo(const TerminalStatus& status, std::ostream* out);

/// The communication with one peer, as terminal 1.1. The test keeps the time, unless it starts the
/// channel threads. Addresses and ranges are written without their "1.1.".
struct Rig {
    /// `adjust` may change the channel's record before it is opened.
    Rig(Peer& plc, PlcType type, const std::function<void(ChannelInfo&)>& adjust = {});

    void Monitor(const QString& range, std::chrono::milliseconds period = 1s,
                 MonitorScope scope = MonitorScope::Page);
    std::unique_ptr<CacheVariate> Variable(const QString& address,
                                           BitAccess bitAccess = BitAccess::No,
                                           MonitorScope scope = MonitorScope::Page) const;
    void Write(const QString& address, const DataValue& value);
    TerminalStatus Status() const { return comm.GetTerminalStatuses().at(0); }

    /// A turn that must send a request. Gives it once the peer has heard it.
    PeerRequest Request(std::chrono::milliseconds elapsed = 30ms);

    /// Turns until one sends a request, the first of `elapsed` and the others of 30 ms, as the
    /// channel's thread gives them. Gives the request once the terminal has judged its reply.
    PeerRequest Exchange(std::chrono::milliseconds elapsed = 30ms);

    /// Waits until the terminal has judged a reply.
    void AwaitVerdict() const;

    /// A turn; says whether it has left the terminal's statistics alone, as one that neither sends
    /// nor times out does.
    bool IsQuietFor(std::chrono::milliseconds elapsed);

    /// Makes turns until the condition holds, each once the last request has been answered.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    /// Lets requests time out until the terminal gives up.
    void TimeOutUntilFailed();

    Peer& peer;
    Communication comm;
};

} // namespace tessaro::runner
