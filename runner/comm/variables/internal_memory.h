#pragma once

#include "common/model/plc_address.h"
#include "runner/comm/variables/cache_variate.h"
#include "runner/comm/variables/data_value.h"

#include <array>
#include <memory>

namespace tessaro::runner {

/// The words that pages and scripts share, zero at the start. Unlike in a PLC, the first word of
/// two is the high one; and bits 0 to 7 of a word lie in its high byte.
class InternalMemory {
public:
    /// Flags every variable of the memory. A text, and a value that does not fit, are ignored.
    void Write(const PlcAddress& address, const DataValue& value);

    std::unique_ptr<CacheVariate> CreateVariable(const PlcAddress& address,
                                                 BitAccess bitAccess) const;

private:
    class CacheVariateInterMem;

    std::array<std::uint16_t, kInternalWords> m_words{};
    std::uint64_t m_revision = 1;
};

} // namespace tessaro::runner
