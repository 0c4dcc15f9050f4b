#pragma once

#include "runner/comm/protocols/protocol.h"

namespace tessaro::runner {

// Both give null for a family that cannot be reached that way.
std::unique_ptr<Protocol> CreateSerialProtocol(PlcType type);
std::unique_ptr<Protocol> CreateEthernetProtocol(PlcType type, std::uint8_t localNode);

} // namespace tessaro::runner
