#include "editor/update/update_check.h"

#include "common/base/local_time.h"
#include "common/base/numbers.h"
#include "editor/update/async_downloader.h"
#include "editor/update/sponsors.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/safe_file.h"

#include <QDesktopServices>
#include <QScopedValueRollback>

#include <limits>

namespace tessaro::editor {
namespace {

constexpr int kWaitingTicks = 100;
constexpr int kMostVersionSteps = 599;
constexpr int kMostSponsorSteps = 598;

constexpr QStringView kDateSection = u"date";
constexpr QStringView kNeverChecked = u"2012.09.01 10:10:10";
constexpr std::int64_t kLongAgo = std::numeric_limits<std::int64_t>::max();

struct Schedule {
    QStringView key;
    int days;
};
constexpr Schedule kVersionSchedule{u"version", 7};
constexpr Schedule kSponsorSchedule{u"sponsors_list", 2};

// An empty date switches the check off. One that is unreadable or in the future must not.
std::int64_t DaysSinceCheck(QStringView key)
{
    const QString stored = ProfileFile(GetConfigIniPath()).Read(kDateSection, key, kNeverChecked);
    if (stored.isEmpty())
        return 0;
    const std::optional<QDateTime> last = ParseLocalTime(stored);
    if (!last)
        return kLongAgo;
    const std::chrono::seconds age(last->secsTo(QDateTime::currentDateTime()));
    const auto days = std::chrono::duration_cast<std::chrono::days>(age).count();
    return days < 0 ? kLongAgo : days;
}

bool IsDue(const Schedule& schedule)
{
    return DaysSinceCheck(schedule.key) >= schedule.days;
}

void WriteCheckDate(const Schedule& schedule)
{
    ProfileFile(GetConfigIniPath())
        .Write(kDateSection, schedule.key, FormatLocalTime(QDateTime::currentDateTime()));
}

bool AskToUpgrade(std::uint32_t newest)
{
    return ShowMessage({.text = u"当前版本: %1，最新版本: %2，是否下载？"_s.arg(
                            GetVersionText(), FormatVersionText(newest)),
                        .caption = u"升级提示"_s,
                        .buttons = MessageButtons::OkCancel});
}

} // namespace

UpdateCheck::UpdateCheck(QString site)
    : m_site(std::move(site))
{
}

UpdateCheck::~UpdateCheck() = default;

bool UpdateCheck::OnUpdateTimer()
{
    if (m_busy)
        return true;
    ++m_ticks;
    switch (m_phase) {
    case Phase::Waiting:
        if (m_ticks == kWaitingTicks)
            Enter(Phase::Version);
        break;
    case Phase::Version:
        StepVersion();
        break;
    case Phase::Sponsors:
        StepSponsors();
        break;
    case Phase::Finished:
        return false;
    }
    return true;
}

bool UpdateCheck::IsDownloading() const
{
    return m_downloader && m_downloader->IsWaiting();
}

void UpdateCheck::StepVersion()
{
    if (IsDue(kVersionSchedule)) {
        const DownloadState state = Download(u"version.php", GetVersionFilePath()).Step();
        if (state == DownloadState::Pending && m_ticks < kMostVersionSteps)
            return;
        if (state == DownloadState::Done)
            CheckVersionFile();
    }
    Enter(Phase::Sponsors);
}

void UpdateCheck::StepSponsors()
{
    if (IsDue(kSponsorSchedule)) {
        const DownloadState state = Download(u"sponsors.php", GetSponsorFilePath()).Step();
        if (state == DownloadState::Pending && m_ticks < kMostSponsorSteps)
            return;
        WriteCheckDate(kSponsorSchedule); // whatever came of it
    }
    Enter(Phase::Finished);
}

void UpdateCheck::CheckVersionFile()
{
    const QByteArray file = ReadWholeFile(GetVersionFilePath()).value_or(QByteArray());
    const QString line = QString::fromUtf8(file).section(u'\n', 0, 0).remove(u'\r');
    if (line.isEmpty())
        return;

    if (const auto newest = LeadingNumber<std::uint32_t>(line); newest > kProductVersion) {
        const QScopedValueRollback busy(m_busy, true);
        if (AskToUpgrade(newest))
            QDesktopServices::openUrl(QUrl(m_site));
    }
    WriteCheckDate(kVersionSchedule);
}

void UpdateCheck::Enter(Phase phase)
{
    m_phase = phase;
    m_ticks = 0;
    m_downloader.reset();
}

AsyncDownloader& UpdateCheck::Download(QStringView page, const QString& localPath)
{
    if (!m_downloader) {
        m_downloader =
            std::make_unique<AsyncDownloader>(QUrl(u"%1Tessaro/%2"_s.arg(m_site, page)), localPath);
    }
    return *m_downloader;
}

QString GetVersionFilePath()
{
    return GetProgramDir() + u"version.txt"_s;
}

} // namespace tessaro::editor
