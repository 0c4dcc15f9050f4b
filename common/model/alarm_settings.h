#pragma once

#include "common/model/plc_address.h"

#include <vector>

namespace tessaro {

/// An unsigned word whose every bit is an alarm.
struct AlarmSource {
    static constexpr int kBits = 16;

    PlcAddress address;
    QStringList messages; ///< message i belongs to bit i; a file may hold fewer or more

    bool operator==(const AlarmSource&) const = default;
};

struct AlarmSettings {
    std::vector<AlarmSource> sources;
    std::uint16_t historyCount = 100; ///< the most alarms that the history keeps
};

/// The alarms of the open project.
AlarmSettings& GetAlarmSettings();

} // namespace tessaro
