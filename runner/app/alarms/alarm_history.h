#pragma once

#include "platform/strings.h"

#include <QDateTime>

#include <deque>

namespace tessaro::runner {

struct HistoryAlarmInfo {
    QDateTime time; ///< when the alarm was raised
    QString message;

    bool operator==(const HistoryAlarmInfo&) const = default;
};

/// A message as the lists show it and the file keeps it: its line breaks become spaces.
QString OnOneLine(QString message);

/// The alarms raised last, and the file that keeps them from one run to the next: UTF-16, oldest
/// first, a line such as "2013.09.22 08:05:03@message" for each.
class AlarmHistory {
public:
    /// Starts with what the file holds. Lines that are no entries are passed over.
    AlarmHistory(QString path, std::size_t capacity);

    /// Oldest first.
    const std::deque<HistoryAlarmInfo>& GetEntries() const { return m_entries; }

    /// Saves now and then, so that a power cut loses only the latest entries.
    void AppendAlarmHistory(HistoryAlarmInfo entry);

    /// A failure leaves the earlier file as it is. Nobody is told: the machine must go on running.
    void Save();

private:
    void Load();
    void Keep(HistoryAlarmInfo entry);

    QString m_path;
    std::size_t m_capacity;
    std::deque<HistoryAlarmInfo> m_entries;
    int m_unsaved = 0;
};

} // namespace tessaro::runner
