#include "common/base/local_time.h"
#include "runner/app/alarms/alarm_history.h"
#include "tests/fuzz/fuzzing.h"

void tessaro::Fuzz(const QByteArray& input, const ScratchFolder& folder)
{
    const runner::AlarmHistory history(folder.Write("alarm_history.db", AsFile(input)), 3);
    for (const runner::HistoryAlarmInfo& entry : history.GetEntries()) {
        if (!ParseLocalTime(FormatLocalTime(entry.time)))
            qFatal("An entry would be lost by saving it");
    }
}
