#pragma once

// Asio is slow to compile, so only completion_port.cpp sees this header.

#include "runner/comm/devices/io_device.h"

#include <asio/buffer.hpp>
#include <asio/io_context.hpp>

#include <array>
#include <memory>
#include <mutex>

namespace tessaro::runner {

/// What the transports share: the lock round Asio's object, and the wait for input.
template <typename Handle>
class AsioDevice : public AsyIODevice, public std::enable_shared_from_this<AsioDevice<Handle>> {
public:
    explicit AsioDevice(asio::io_context& context)
        : m_handle(context)
    {
    }

    void SetListener(std::function<void()> onReadable) override
    {
        m_onReadable = std::move(onReadable);
    }

    void Write(const QByteArray& frame) override
    {
        const std::lock_guard lock(m_mutex);
        asio::error_code error;
        Send(asio::buffer(frame.constData(), frame.size()), error);
        if (!error)
            Watch();
    }

    QByteArray Read() override
    {
        const std::lock_guard lock(m_mutex);
        asio::error_code error;
        const std::size_t size = Receive(asio::buffer(m_buffer), error);

        // A broken link is readable for ever. It is watched again once a write succeeds.
        if (!error || error == asio::error::would_block)
            Watch();
        return QByteArray(m_buffer.data(), static_cast<qsizetype>(size));
    }

    void FlushDeviceInput() override
    {
        const std::lock_guard lock(m_mutex);
        asio::error_code error;
        for (int i = 0; i < kMostFlushReads && !error; ++i)
            Receive(asio::buffer(m_buffer), error);
    }

protected:
    // Both are called under the lock, on a handle that does not block.
    virtual void Send(asio::const_buffer frame, asio::error_code& error) = 0;
    virtual std::size_t Receive(asio::mutable_buffer space, asio::error_code& error) = 0;

    static std::future<bool> Known(bool result)
    {
        std::promise<bool> promise;
        promise.set_value(result);
        return promise.get_future();
    }

    /// Under the lock. A wait that is under way ends without a word to the listener.
    void Close()
    {
        asio::error_code ignored;
        m_handle.close(ignored);
        m_watching = false;
    }

    std::mutex m_mutex;
    Handle m_handle;

private:
    static constexpr int kReadSize = 1024;
    static constexpr int kMostFlushReads = 256;

    void Watch()
    {
        if (std::exchange(m_watching, true))
            return;
        m_handle.async_wait(Handle::wait_read,
                            [self = this->shared_from_this()](const asio::error_code& error) {
                                if (error != asio::error::operation_aborted)
                                    self->OnReadable();
                            });
    }

    void OnReadable()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_watching = false;
        }
        if (m_onReadable)
            m_onReadable();
    }

    std::function<void()> m_onReadable;
    std::array<char, kReadSize> m_buffer{};
    bool m_watching = false;
};

} // namespace tessaro::runner
