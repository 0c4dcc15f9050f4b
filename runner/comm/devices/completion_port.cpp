#include "runner/comm/devices/completion_port.h"

#include "runner/comm/devices/serial_line.h"
#include "runner/comm/devices/transports.h"

#include <asio/executor_work_guard.hpp>

#include <algorithm>
#include <limits>
#include <thread>

namespace tessaro::runner {
namespace {

constexpr unsigned kMostThreads = 100;
constexpr std::chrono::milliseconds kConnectTimeout{4000};

std::optional<asio::ip::address_v4> ParseIp(const QString& text)
{
    asio::error_code error;
    const auto address = asio::ip::make_address_v4(text.trimmed().toStdString(), error);
    return error ? std::nullopt : std::optional(address);
}

} // namespace

struct CompletionPort::Pool {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> idle{context.get_executor()};
    std::vector<std::jthread> threads;
};

CompletionPort::CompletionPort()
    : m_pool(std::make_unique<Pool>())
{
    const unsigned count = std::clamp(2 * std::thread::hardware_concurrency(), 2U, kMostThreads);
    for (unsigned i = 0; i < count; ++i)
        m_pool->threads.emplace_back([&context = m_pool->context] { context.run(); });
}

CompletionPort::~CompletionPort()
{
    ShutDown();
}

std::shared_ptr<AsyIODevice> CompletionPort::OpenSerialPort(const SerialPort_Adapter& settings)
{
    const std::optional<int> descriptor = OpenSerialLine(settings);
    if (!descriptor)
        return nullptr;
    auto device = std::make_shared<AsySerialPortImpl>(m_pool->context);
    return device->Adopt(*descriptor) ? device : nullptr;
}

std::shared_ptr<AsyIODevice> CompletionPort::OpenSocket(const Ethernet_Adapter& adapter,
                                                        const NodeInfoEthernet& terminal)
{
    const auto local = adapter.ip.isEmpty() ? asio::ip::address_v4::any() : ParseIp(adapter.ip);
    const auto remote = ParseIp(terminal.ip);
    if (!local || !remote || terminal.port > std::numeric_limits<std::uint16_t>::max())
        return nullptr;
    const SocketRoute route{*local, *remote, static_cast<std::uint16_t>(terminal.port)};

    if (terminal.protocol == IpProtocol::Tcp) {
        auto device = std::make_shared<AsySocketImplTcp>(m_pool->context, route);
        return device->Connect(kConnectTimeout).get() ? device : nullptr;
    }
    if (terminal.protocol == IpProtocol::Udp) {
        auto device = std::make_shared<AsySocketImplUdp>(m_pool->context, route);
        return device->Create() ? device : nullptr;
    }
    return nullptr;
}

void CompletionPort::ShutDown()
{
    m_pool->context.stop();
    m_pool->threads.clear();
}

} // namespace tessaro::runner
