#pragma once

#include "common/model/channel_info.h"
#include "runner/comm/devices/io_device.h"

#include <memory>

namespace tessaro::runner {

/// The pool of threads that wait on all devices, and the maker of those devices. It must outlive
/// them.
class CompletionPort {
public:
    CompletionPort();
    ~CompletionPort();

    /// Null when the port is missing or taken, or refuses a setting.
    std::shared_ptr<AsyIODevice> OpenSerialPort(const SerialPort_Adapter& settings);

    /// Waits up to four seconds for a TCP connection. Null without one, and when the socket cannot
    /// be bound to the adapter or the record makes no sense.
    std::shared_ptr<AsyIODevice> OpenSocket(const Ethernet_Adapter& adapter,
                                            const NodeInfoEthernet& terminal);

    /// Ends the threads: no listener is running afterwards, and none is called again.
    void ShutDown();

private:
    struct Pool;
    std::unique_ptr<Pool> m_pool;
};

} // namespace tessaro::runner
