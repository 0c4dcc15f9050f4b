#pragma once

#include "common/base/product.h"

#include <chrono>
#include <memory>

namespace tessaro::editor {

class AsyncDownloader;

/// Once in a run, after a long wait, asks the maker's site for a newer version and then for the
/// sponsor list, each only when its last check in `Config.ini` is some days old.
class UpdateCheck {
public:
    /// The time between two calls of OnUpdateTimer.
    static constexpr std::chrono::milliseconds kTick{240'000};

    /// The site's address ends in a slash.
    explicit UpdateCheck(QString site = GetHomePage());
    ~UpdateCheck();

    /// Takes one step. False when all is done and the timer can stop.
    bool OnUpdateTimer();

    /// Whether the next step would only find the site's answer still missing.
    bool IsDownloading() const;

private:
    enum class Phase { Waiting, Version, Sponsors, Finished };

    void StepVersion();
    void StepSponsors();
    void CheckVersionFile();
    void Enter(Phase phase);
    AsyncDownloader& Download(QStringView page, const QString& localPath);

    QString m_site;
    Phase m_phase = Phase::Waiting;
    int m_ticks = 0;     ///< spent in this phase
    bool m_busy = false; ///< the timer runs on while the upgrade question is open
    std::unique_ptr<AsyncDownloader> m_downloader;
};

QString GetVersionFilePath();

} // namespace tessaro::editor
