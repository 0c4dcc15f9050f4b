#pragma once

#include "tests/support/peers/peer.h"

namespace tessaro {

// The areas of the Modbus peers. Their addresses are those on the wire: C1 and R40001 are both 0.
inline constexpr char kCoils = 'C';
inline constexpr char kRegisters = 'R';

/// libmodbus as a server: RTU on a serial wire, Modbus TCP on a socket. Its memory starts as zeros;
/// beyond `size` coils or registers it answers with an exception.
class ModbusServer final : public Peer {
public:
    explicit ModbusServer(Wire wire, int size = 0x10000);
    ~ModbusServer() override;

    int Get(char area, int address) override;
    void Set(char area, int address, int value) override;

private:
    QByteArray Answer(const QByteArray& request) override;

    struct Library;
    std::unique_ptr<Library> m_library;
};

} // namespace tessaro
