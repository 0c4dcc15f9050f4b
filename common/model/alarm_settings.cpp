#include "common/model/alarm_settings.h"

namespace tessaro {

AlarmSettings& GetAlarmSettings()
{
    static AlarmSettings settings;
    return settings;
}

} // namespace tessaro
