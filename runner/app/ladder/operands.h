#pragma once

#include "runner/comm/communication.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tessaro::runner {

/// What a script reads.
using LdSource = std::shared_ptr<const CacheVariate>;

/// Where a script writes to.
class LdTarget {
public:
    LdTarget(Communication& communication, std::optional<PlcAddress> address);

    /// Does nothing without an address.
    void Write(const DataValue& value) const;

private:
    Communication* m_communication;
    std::optional<PlcAddress> m_address;
};

/// Binds the operand texts of one script.
class LdOperands {
public:
    LdOperands(Communication& communication, MonitorScope scope);

    /// A decimal or hexadecimal constant, or the variable at an address; null when the address
    /// is not polled, as on a terminal that could not be opened.
    LdSource ResolveOperand(QStringView text, BitAccess bitAccess = BitAccess::No);

    /// A literal, which the checker lets pass as a target too, takes no writes.
    LdTarget ResolveTarget(QStringView text) const;

    /// The PLC values resolved since the last call, which a step must wait for. One that is not
    /// polled never comes, so its step never runs: it would act on a value nobody has seen.
    std::vector<LdSource> TakePlcSources() { return std::exchange(m_plcSources, {}); }

private:
    Communication& m_communication;
    MonitorScope m_scope;
    std::vector<LdSource> m_plcSources;
};

} // namespace tessaro::runner
