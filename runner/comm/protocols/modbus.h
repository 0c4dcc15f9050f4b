#pragma once

#include "runner/comm/protocols/protocol.h"

namespace tessaro::runner {

/// Modbus as Delta, Xinje and generic devices speak it: bits are coils, words are holding
/// registers. The family decides the addresses, and a subclass what goes round a message.
class ProtocolModbus : public Protocol {
public:
    QByteArray BuildRead(const TaskTarget& target) override;
    QByteArray BuildWrite(const TaskTarget& target, const DataValue& value) override;
    Reply ParseRead(const QByteArray& received, const TaskTarget& target) const override;
    Verdict ParseWrite(const QByteArray& received, const TaskTarget& target) const override;

protected:
    ProtocolModbus(PlcType type, ChannelKind kind);

    /// A message is a function code and its data.
    virtual QByteArray Wrap(int station, const QByteArray& message) = 0;

    /// When complete, the reply's data is its message.
    virtual Reply Unwrap(int station, const QByteArray& received) const = 0;

private:
    int AddressConvert(const TaskTarget& target) const;
    Reply Answer(const QByteArray& received, int station, const QByteArray& head, int size) const;

    PlcType m_type;
};

/// Modbus ASCII.
class ProtocolModbSA : public ProtocolModbus {
public:
    explicit ProtocolModbSA(PlcType type);

private:
    QByteArray Wrap(int station, const QByteArray& message) override;
    Reply Unwrap(int station, const QByteArray& received) const override;
};

/// Modbus RTU.
class ProtocolModbSR : public ProtocolModbus {
public:
    explicit ProtocolModbSR(PlcType type);

private:
    QByteArray Wrap(int station, const QByteArray& message) override;
    Reply Unwrap(int station, const QByteArray& received) const override;
};

/// Modbus TCP. The unit id is 0 whatever the station.
class ProtocolModbTcp : public ProtocolModbus {
public:
    explicit ProtocolModbTcp(PlcType type);

private:
    QByteArray Wrap(int station, const QByteArray& message) override;
    Reply Unwrap(int station, const QByteArray& received) const override;

    std::uint16_t m_transactionId = 0;
};

} // namespace tessaro::runner
