#pragma once

#include "runner/comm/protocols/protocol.h"

namespace tessaro::runner {

/// Fatek's character protocol, the same on a serial line and on a socket.
class ProtocolFatek : public Protocol {
public:
    ProtocolFatek();

    QByteArray BuildRead(const TaskTarget& target) override;
    QByteArray BuildWrite(const TaskTarget& target, const DataValue& value) override;
    Reply ParseRead(const QByteArray& received, const TaskTarget& target) const override;
    Verdict ParseWrite(const QByteArray& received, const TaskTarget& target) const override;

private:
    QByteArray Request(const char* command, const TaskTarget& target, const QByteArray& data) const;
};

} // namespace tessaro::runner
