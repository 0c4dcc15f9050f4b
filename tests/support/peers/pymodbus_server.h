#pragma once

#include "tests/support/peers/modbus_server.h"

#include <QProcess>

namespace tessaro {

/// pymodbus as a Modbus ASCII server on a serial wire, with the areas of ModbusServer. Use it on
/// the thread that made it.
class PymodbusServer final : public Peer {
public:
    PymodbusServer();
    ~PymodbusServer() override;

    int Get(char area, int address) override;
    void Set(char area, int address, int value) override;

private:
    QByteArray Answer(const QByteArray& request) override;
    QByteArray Ask(const QString& command);
    QByteArray ReadLine();

    PseudoTerminal m_line; // between the peer and the server's process
    QProcess m_process;
};

} // namespace tessaro
