#include "runner/app/alarms/alarm_runtime.h"

namespace tessaro::runner {

void AlarmRuntime::Open(const AlarmSettings& settings, const Communication& communication,
                        const QString& historyPath)
{
    m_history.emplace(historyPath, settings.historyCount);
    BindAlarmSources(settings, communication);
}

void AlarmRuntime::BindAlarmSources(const AlarmSettings& settings,
                                    const Communication& communication)
{
    for (const AlarmSource& source : settings.sources) {
        if (auto variable = communication.CreateVariable(source.address, BitAccess::No,
                                                         MonitorScope::Background)) {
            QStringList messages;
            for (const QString& message : source.messages)
                messages << OnOneLine(message);
            m_sources.push_back({std::move(messages), std::move(variable)});
        }
    }
}

void AlarmRuntime::Close()
{
    if (m_history)
        m_history->Save();
    m_history.reset();
    m_sources.clear();
}

bool AlarmRuntime::RefreshAlarmState(std::uint64_t& seen)
{
    for (BoundSource& source : m_sources) {
        if (source.variable->TakeChanged())
            EvaluateAlarms(source);
    }
    return std::exchange(seen, m_revision) != m_revision;
}

void AlarmRuntime::EvaluateAlarms(BoundSource& source)
{
    const unsigned word = source.variable->Read16().value_or(0);
    for (int bit = 0; bit < AlarmSource::kBits; ++bit) {
        std::optional<QDateTime>& raisedAt = source.raisedAt[bit];
        const bool isSet = word >> bit & 1;
        if (isSet == raisedAt.has_value())
            continue;

        ++m_revision;
        if (isSet) {
            raisedAt = QDateTime::currentDateTime();
            m_history->AppendAlarmHistory({*raisedAt, source.messages.value(bit)});
        } else {
            raisedAt.reset();
        }
    }
}

std::vector<HistoryAlarmInfo> AlarmRuntime::GetActiveAlarms() const
{
    std::vector<HistoryAlarmInfo> alarms;
    for (const BoundSource& source : m_sources) {
        for (int bit = 0; bit < AlarmSource::kBits; ++bit) {
            if (source.raisedAt[bit])
                alarms.push_back({*source.raisedAt[bit], source.messages.value(bit)});
        }
    }
    return alarms;
}

std::vector<HistoryAlarmInfo> AlarmRuntime::GetHistory() const
{
    if (!m_history)
        return {};
    return {m_history->GetEntries().begin(), m_history->GetEntries().end()};
}

AlarmRuntime& GetAlarmRuntime()
{
    static AlarmRuntime alarms;
    return alarms;
}

} // namespace tessaro::runner
