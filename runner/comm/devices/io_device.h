#pragma once

#include <QByteArray>

#include <functional>
#include <future>

namespace tessaro::runner {

/// A serial port or a socket. It moves bytes, never blocks, and absorbs transfer errors: they show
/// only as replies that do not come. Safe on any thread.
///
/// A device does not hand over what arrives, it only says that something has. The listener then
/// fetches it under its own lock, so no bytes are ever under way between the two while the listener
/// flushes the input and starts another exchange.
class AsyIODevice {
public:
    virtual ~AsyIODevice() = default;

    /// Set before the first write. It is called on a completion thread, once for each wait that a
    /// read or a write has left behind, and must stay callable until the port has shut down.
    virtual void SetListener(std::function<void()> onReadable) = 0;

    virtual void Write(const QByteArray& frame) = 0;

    /// Some of what has arrived, or nothing.
    virtual QByteArray Read() = 0;

    /// Discards what has arrived, within a bound that a babbling peer cannot stretch.
    virtual void FlushDeviceInput() = 0;

    /// Drops what is still unsent, and connects a TCP socket anew. Says, in time, whether the
    /// device is usable.
    virtual std::future<bool> Reopen() = 0;
};

} // namespace tessaro::runner
