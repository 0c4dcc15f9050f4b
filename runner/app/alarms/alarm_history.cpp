#include "runner/app/alarms/alarm_history.h"

#include "common/base/local_time.h"
#include "common/base/split.h"
#include "platform/safe_file.h"

#include <QStringDecoder>

namespace tessaro::runner {
namespace {

constexpr int kMostUnsaved = 20;
constexpr char16_t kSeparator = u'@';
constexpr char16_t kLineEnd = u'\n';

} // namespace

QString OnOneLine(QString message)
{
    return message.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(kLineEnd, u' ');
}

AlarmHistory::AlarmHistory(QString path, std::size_t capacity)
    : m_path(std::move(path))
    , m_capacity(capacity)
{
    Load();
}

void AlarmHistory::AppendAlarmHistory(HistoryAlarmInfo entry)
{
    Keep(std::move(entry));
    if (++m_unsaved > kMostUnsaved)
        Save();
}

void AlarmHistory::Save()
{
    QString text;
    for (const HistoryAlarmInfo& entry : m_entries)
        text += FormatLocalTime(entry.time) + kSeparator + entry.message + kLineEnd;
    std::ignore = SaveUtf16File(m_path, text);
    m_unsaved = 0;
}

void AlarmHistory::Load()
{
    const QByteArray bytes = ReadWholeFile(m_path).value_or(QByteArray());
    const QString text = QStringDecoder(QStringDecoder::Utf16LE)(bytes);

    QStringList lines = text.split(kLineEnd);
    lines.removeLast(); // nothing, or a line that was cut short
    for (const QString& line : lines) {
        const auto [timeText, message] = SplitAtChar(line, kSeparator);
        if (const std::optional<QDateTime> time = ParseLocalTime(timeText))
            Keep({*time, message});
    }
}

void AlarmHistory::Keep(HistoryAlarmInfo entry)
{
    entry.message = OnOneLine(std::move(entry.message));
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > m_capacity)
        m_entries.pop_front();
}

} // namespace tessaro::runner
