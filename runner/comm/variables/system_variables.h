#pragma once

#include "common/model/plc_address.h"
#include "runner/comm/variables/cache_variate.h"

#include <QDateTime>

#include <array>
#include <memory>

namespace tessaro::runner {

/// The fields of the clock and the blink flags, all zero at the start.
class SystemVariableStore {
public:
    /// A step of 100 ms. `sec_0.1` is inverted; the other flags are pulses one step long. The clock
    /// is taken over once a second, and only then are the variables flagged.
    void Tick(const QDateTime& now);

    /// Null for an unknown name.
    std::unique_ptr<CacheVariate> CreateSystemVariable(QStringView name) const;

private:
    class CacheVariatePoint;

    std::uint16_t& At(SystemVariable variable);
    void UpdateClockVariables(const QDateTime& now);

    std::array<std::uint16_t, kSystemVariableCount> m_values{};
    int m_counter = 0;
    std::uint64_t m_revision = 1;
};

} // namespace tessaro::runner
