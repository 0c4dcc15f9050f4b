#pragma once

#include "tests/support/peers/modbus_server.h"

namespace tessaro {

/// pymodbus as a Modbus ASCII server on a serial wire, with the areas of ModbusServer.
class PymodbusServer final : public Peer {
public:
    PymodbusServer();
    ~PymodbusServer() override;

    int Get(char area, int address) override;
    void Set(char area, int address, int value) override;

private:
    QByteArray Answer(const QByteArray& request) override;

    PseudoTerminal m_line; // between the peer and the server's process
    Descriptor m_console;  // the process's input and output
    pid_t m_process = 0;
};

} // namespace tessaro
