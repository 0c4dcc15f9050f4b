#pragma once

#include "runner/comm/protocols/protocol.h"

namespace tessaro::runner {

/// FINS memory reads and writes, with no further header round them. The station is the PLC's node.
class ProtocolOmronCj : public Protocol {
public:
    explicit ProtocolOmronCj(std::uint8_t localNode);

    std::shared_ptr<CacheVariateBlock> NewBlock(const TaskTarget& range) const override;
    QByteArray BuildRead(const TaskTarget& target) override;
    QByteArray BuildWrite(const TaskTarget& target, const DataValue& value) override;
    Reply ParseRead(const QByteArray& received, const TaskTarget& target) const override;
    Verdict ParseWrite(const QByteArray& received, const TaskTarget& target) const override;

private:
    QByteArray Request(int command, const TaskTarget& target, bool bitAccess);
    Verdict CheckHead(const QByteArray& received, int command, int station) const;

    std::uint8_t m_localNode;
    std::uint8_t m_serviceId = 0;
};

} // namespace tessaro::runner
