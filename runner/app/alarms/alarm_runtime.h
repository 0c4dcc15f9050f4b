#pragma once

#include "common/model/alarm_settings.h"
#include "runner/app/alarms/alarm_history.h"
#include "runner/comm/communication.h"

namespace tessaro::runner {

/// Turns the bits of the alarm sources into active alarms, and records each as it is raised. It
/// looks at the bits only when an alarm list asks it to. Used on the user-interface thread only.
class AlarmRuntime {
public:
    /// Binds the sources, once the background data set is monitored, and loads the history. A
    /// source that cannot be bound never raises an alarm.
    void Open(const AlarmSettings& settings, const Communication& communication,
              const QString& historyPath);

    /// Saves the history and lets go of the sources.
    void Close();

    /// Evaluates the sources if any has changed, and says whether the alarms are other than at the
    /// caller's last look. `seen` keeps track of that; it starts as 0.
    bool RefreshAlarmState(std::uint64_t& seen);

    /// In the order of the sources, and within a source from bit 0 up.
    std::vector<HistoryAlarmInfo> GetActiveAlarms() const;

    /// Oldest first.
    std::vector<HistoryAlarmInfo> GetHistory() const;

private:
    struct BoundSource {
        QStringList messages;
        std::unique_ptr<CacheVariate> variable;
        std::array<std::optional<QDateTime>, AlarmSource::kBits> raisedAt;
    };

    void BindAlarmSources(const AlarmSettings& settings, const Communication& communication);
    void EvaluateAlarms(BoundSource& source);

    std::vector<BoundSource> m_sources;
    std::optional<AlarmHistory> m_history;
    std::uint64_t m_revision = 1;
};

/// The alarms of the open project.
AlarmRuntime& GetAlarmRuntime();

} // namespace tessaro::runner
