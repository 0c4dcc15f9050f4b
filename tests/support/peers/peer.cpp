#include "tests/support/peers/peer.h"

#include <QFile>

#include <array>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessaro {
namespace {

constexpr int kOn = 1;

sockaddr* Generic(sockaddr_in& address)
{
    return reinterpret_cast<sockaddr*>(&address);
}

Descriptor NewSocket(int type)
{
    return Descriptor(::socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

std::uint16_t BindToLoopback(const Descriptor& socket, std::uint16_t port)
{
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(::bind(socket.Get(), Generic(address), size));
    Checked(::getsockname(socket.Get(), Generic(address), &size));
    return ntohs(address.sin_port);
}

void ShareAddress(const Descriptor& socket)
{
    Checked(::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn));
}

void Drain(int descriptor)
{
    std::array<char, 1024> buffer{};
    while (::read(descriptor, buffer.data(), buffer.size()) > 0) {
    }
}

} // namespace

Peer::Peer(Wire wire)
    : m_wire(wire)
{
    if (wire == Wire::Serial) {
        m_terminal.emplace();
        return;
    }
    m_socket = NewSocket(wire == Wire::Tcp ? SOCK_STREAM : SOCK_DGRAM);
    m_port = BindToLoopback(m_socket, 0);
    if (wire == Wire::Tcp)
        ShareAddress(m_socket);
}

ChannelInfo& Peer::AddChannelTo(ChannelInfoManager& channels, PlcType type) const
{
    const int id = channels.NextChannelId();
    std::unique_ptr<ChannelInfo> channel;
    if (m_wire == Wire::Serial) {
        PlugIn(id);
        auto serial = std::make_unique<ChannelInfoSerialPort>();
        serial->adapter.port = id;
        channel = std::move(serial);
        channel->AddTerminal(std::make_unique<NodeSerialPort>());
    } else {
        auto node = std::make_unique<NodeInfoEthernet>();
        node->ip = "127.0.0.1";
        node->port = m_port;
        node->protocol = m_wire == Wire::Tcp ? IpProtocol::Tcp : IpProtocol::Udp;
        channel = std::make_unique<ChannelInfoEthernet>();
        channel->AddTerminal(std::move(node));
    }
    channel->id = id;
    channel->name = u"通道%1"_s.arg(id);

    NodeInfo& terminal = *channel->GetTerminals().front();
    terminal.id = 1;
    terminal.name = "终端1";
    terminal.type = type;
    return channels.AddChannel(std::move(channel));
}

void Peer::PlugIn(int port, const QString& programDir) const
{
    const QString link = programDir + u"COM%1"_s.arg(port);
    QFile::remove(link);
    Checked(::symlink(qPrintable(m_terminal.value().Path()), qPrintable(link)));
}

void Peer::SwitchOff()
{
    if (!m_thread.joinable())
        return;
    Checked(::eventfd_write(m_stop.Get(), 1));
    m_thread.join();
    m_listener = {};
}

void Peer::SwitchOn()
{
    if (m_thread.joinable())
        return;
    if (m_wire == Wire::Tcp) {
        m_listener = NewSocket(SOCK_STREAM);
        ShareAddress(m_listener);
        BindToLoopback(m_listener, m_port);
        Checked(::listen(m_listener.Get(), SOMAXCONN));
    } else {
        Drain(m_terminal ? m_terminal->PeerEnd() : m_socket.Get());
    }
    m_stop = Descriptor(::eventfd(0, EFD_CLOEXEC));
    m_thread = std::thread([this] { Run(); });
}

void Peer::Send(const QByteArray& bytes)
{
    // A reply that cannot be sent is lost, as on a real wire.
    const std::lock_guard lock(m_mutex);
    if (m_wire == Wire::Serial) {
        std::ignore = ::write(m_terminal->PeerEnd(), bytes.constData(), bytes.size());
    } else {
        ::sendto(m_client, bytes.constData(), bytes.size(), MSG_NOSIGNAL, Generic(m_clientAddress),
                 sizeof m_clientAddress);
    }
}

std::vector<PeerRequest> Peer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<PeerRequest> Peer::TakeRequests()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_requests, {});
}

std::optional<PeerRequest> Peer::AwaitRequest(std::size_t index,
                                              std::chrono::steady_clock::time_point until) const
{
    std::unique_lock lock(m_mutex);
    if (!m_requestCame.wait_until(lock, until, [&] { return m_requests.size() > index; }))
        return std::nullopt;
    return m_requests[index];
}

int Peer::RequestCount() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

void Peer::Run()
{
    const int own = m_wire == Wire::Tcp ? m_listener.Get()
        : m_wire == Wire::Udp           ? m_socket.Get()
                                        : m_terminal->PeerEnd();
    std::vector<Descriptor> connections;
    for (;;) {
        std::vector<pollfd> waits = {{m_stop.Get(), POLLIN}, {own, POLLIN}};
        for (const Descriptor& connection : connections)
            waits.push_back({connection.Get(), POLLIN});
        if (::poll(waits.data(), waits.size(), -1) < 0)
            continue;
        if (waits[0].revents)
            break;

        for (auto i = std::ssize(connections) - 1; i >= 0; --i) {
            if (waits[2 + i].revents && !Serve(connections[i].Get()))
                connections.erase(connections.begin() + i);
        }
        if (!waits[1].revents)
            continue;
        if (m_wire != Wire::Tcp) {
            Serve(own);
        } else if (const int accepted = ::accept4(own, nullptr, nullptr, SOCK_CLOEXEC);
                   accepted >= 0) {
            ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
            connections.emplace_back(accepted);
        }
    }
    const std::lock_guard lock(m_mutex);
    m_client = -1;
}

// False when the other side has gone.
bool Peer::Serve(int descriptor)
{
    std::array<char, 2048> buffer{};
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size = m_wire == Wire::Udp
        ? ::recvfrom(descriptor, buffer.data(), buffer.size(), 0, Generic(sender), &senderSize)
        : ::read(descriptor, buffer.data(), buffer.size());
    if (size <= 0) {
        const std::lock_guard lock(m_mutex);
        if (m_client == descriptor)
            m_client = -1;
        return false;
    }
    if (m_wire == Wire::Tcp)
        ::getpeername(descriptor, Generic(sender), &senderSize);

    PeerRequest request{.bytes = QByteArray(buffer.data(), size),
                        .time = std::chrono::steady_clock::now(),
                        .senderIp = ::inet_ntoa(sender.sin_addr),
                        .senderPort = ntohs(sender.sin_port)};
    const bool held = m_holdsReplies;
    {
        const std::lock_guard lock(m_memoryMutex);
        request.reply = Answer(request.bytes);
    }
    {
        const std::lock_guard lock(m_mutex);
        m_client = descriptor;
        m_clientAddress = sender;
        m_requests.push_back(request);
    }
    m_requestCame.notify_all();
    if (!held && !request.reply.isEmpty())
        Send(request.reply);
    return true;
}

} // namespace tessaro
