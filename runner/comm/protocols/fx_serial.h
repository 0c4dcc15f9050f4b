#pragma once

#include "runner/comm/protocols/protocol.h"

namespace tessaro::runner {

/// The protocol of a Mitsubishi FX's programming port. It knows no stations.
class ProtocolFxSerial : public Protocol {
public:
    ProtocolFxSerial();

    std::shared_ptr<CacheVariateBlock> NewBlock(const TaskTarget& range) const override;
    int DataSize(const TaskTarget& target) const override;
    QByteArray BuildRead(const TaskTarget& target) override;
    QByteArray BuildWrite(const TaskTarget& target, const DataValue& value) override;
    Reply ParseRead(const QByteArray& received, const TaskTarget& target) const override;
    Verdict ParseWrite(const QByteArray& received, const TaskTarget& target) const override;

private:
    bool CanAddress(const TaskTarget& target) const override;
};

} // namespace tessaro::runner
