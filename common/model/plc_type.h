#pragma once

#include <cstdint>

namespace tessaro {

// Files carry the numbers of all three, and a damaged file can carry others.

enum class PlcType : std::uint16_t { Fatek, FxSerial, OmronCj, Delta, Xinje, Modbus };

enum class ChannelKind : std::uint8_t { Ethernet, SerialPort };

enum class IpProtocol : std::uint32_t { Tcp = 6, Udp = 17 };

} // namespace tessaro
