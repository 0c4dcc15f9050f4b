#include "runner/comm/protocols/protocol_factory.h"

#include "runner/comm/protocols/fatek.h"
#include "runner/comm/protocols/fx_serial.h"
#include "runner/comm/protocols/modbus.h"
#include "runner/comm/protocols/omron_fins.h"

namespace tessaro::runner {

std::unique_ptr<Protocol> CreateSerialProtocol(PlcType type)
{
    switch (type) {
    case PlcType::Fatek:
        return std::make_unique<ProtocolFatek>();
    case PlcType::FxSerial:
        return std::make_unique<ProtocolFxSerial>();
    case PlcType::Delta:
        return std::make_unique<ProtocolModbSA>(type);
    case PlcType::Xinje:
    case PlcType::Modbus:
        return std::make_unique<ProtocolModbSR>(type);
    default:
        return nullptr;
    }
}

std::unique_ptr<Protocol> CreateEthernetProtocol(PlcType type, std::uint8_t localNode)
{
    switch (type) {
    case PlcType::Fatek:
        return std::make_unique<ProtocolFatek>();
    case PlcType::OmronCj:
        return std::make_unique<ProtocolOmronCj>(localNode);
    case PlcType::Modbus:
        return std::make_unique<ProtocolModbTcp>(type);
    default:
        return nullptr;
    }
}

} // namespace tessaro::runner
