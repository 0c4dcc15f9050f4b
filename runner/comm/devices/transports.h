#pragma once

// Asio is slow to compile, so only completion_port.cpp sees this header.

#include "runner/comm/devices/asio_device.h"

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/steady_timer.hpp>

#include <termios.h>
#include <unistd.h>

namespace tessaro::runner {

class AsySerialPortImpl : public AsioDevice<asio::posix::stream_descriptor> {
public:
    using AsioDevice::AsioDevice;

    /// Takes over an open line, also when that fails.
    bool Adopt(int descriptor)
    {
        asio::error_code error;
        if (m_handle.assign(descriptor, error)) {
            ::close(descriptor);
            return false;
        }
        return !m_handle.non_blocking(true, error);
    }

    std::future<bool> Reopen() override
    {
        const std::lock_guard lock(m_mutex);
        ::tcflush(m_handle.native_handle(), TCOFLUSH);
        return Known(true);
    }

private:
    void Send(asio::const_buffer frame, asio::error_code& error) override
    {
        m_handle.write_some(frame, error);
    }

    std::size_t Receive(asio::mutable_buffer space, asio::error_code& error) override
    {
        return m_handle.read_some(space, error);
    }
};

struct SocketRoute {
    asio::ip::address_v4 adapter; ///< unspecified when the system may choose
    asio::ip::address_v4 peer;
    std::uint16_t port = 0;
};

template <typename InternetProtocol>
class AsySocketImpl : public AsioDevice<typename InternetProtocol::socket> {
public:
    AsySocketImpl(asio::io_context& context, const SocketRoute& route)
        : AsioDevice<typename InternetProtocol::socket>(context)
        , m_peer(route.peer, route.port)
        , m_local(route.adapter, 0)
    {
    }

    /// Makes a new socket, bound to the adapter.
    bool Create()
    {
        this->Close();
        auto& socket = this->m_handle;
        asio::error_code error;
        return !socket.open(InternetProtocol::v4(), error) && !socket.bind(m_local, error)
            && !socket.non_blocking(true, error);
    }

protected:
    const typename InternetProtocol::endpoint m_peer;

private:
    const typename InternetProtocol::endpoint m_local;
};

class AsySocketImplUdp : public AsySocketImpl<asio::ip::udp> {
public:
    using AsySocketImpl::AsySocketImpl;

    std::future<bool> Reopen() override { return Known(true); }

private:
    void Send(asio::const_buffer frame, asio::error_code& error) override
    {
        m_handle.send_to(frame, m_peer, 0, error);
    }

    std::size_t Receive(asio::mutable_buffer space, asio::error_code& error) override
    {
        asio::ip::udp::endpoint sender;
        const std::size_t size = m_handle.receive_from(space, sender, 0, error);
        return sender == m_peer ? size : 0;
    }
};

class AsySocketImplTcp : public AsySocketImpl<asio::ip::tcp> {
public:
    using AsySocketImpl::AsySocketImpl;

    /// Connects a new socket in the background, so that a PLC that is off holds up no other.
    std::future<bool> Connect(std::chrono::milliseconds timeout)
    {
        const std::lock_guard lock(m_mutex);

        // Reset the old connection: closed gently, it would go on trying to deliver stale writes.
        asio::error_code ignored;
        m_handle.set_option(asio::socket_base::linger(true, 0), ignored);
        if (!Create())
            return Known(false);

        const auto attempt = std::make_shared<Attempt>(m_handle.get_executor(), timeout);
        std::future<bool> connected = attempt->connected.get_future();
        const auto self = std::static_pointer_cast<AsySocketImplTcp>(shared_from_this());
        m_handle.async_connect(m_peer, [self, attempt](const asio::error_code& error) {
            self->Decide(*attempt, !error);
        });
        attempt->deadline.async_wait(
            [self, attempt](const asio::error_code&) { self->Decide(*attempt, false); });
        return connected;
    }

    std::future<bool> Reopen() override { return Connect(kReconnectTimeout); }

private:
    static constexpr std::chrono::milliseconds kReconnectTimeout{2000};

    struct Attempt {
        Attempt(const asio::any_io_executor& executor, std::chrono::milliseconds timeout)
            : deadline(executor, timeout)
        {
        }

        asio::steady_timer deadline;
        std::promise<bool> connected;
        bool decided = false;
    };

    // The connection and its deadline both end up here; the first of them counts.
    void Decide(Attempt& attempt, bool connected)
    {
        const std::lock_guard lock(m_mutex);
        if (std::exchange(attempt.decided, true))
            return;
        attempt.deadline.cancel();
        if (!connected)
            Close();
        attempt.connected.set_value(connected);
    }

    void Send(asio::const_buffer frame, asio::error_code& error) override
    {
        m_handle.send(frame, 0, error);
    }

    std::size_t Receive(asio::mutable_buffer space, asio::error_code& error) override
    {
        return m_handle.receive(space, 0, error);
    }
};

} // namespace tessaro::runner
