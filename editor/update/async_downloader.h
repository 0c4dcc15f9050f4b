#pragma once

#include "platform/strings.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace tessaro::editor {

enum class DownloadState { Done, Pending, Failed };

/// Fetches one small file over plain HTTP while the event loop runs. The local file is replaced
/// only by a download that arrived whole. Destroying the downloader abandons it.
class AsyncDownloader {
public:
    AsyncDownloader(QUrl url, QString localPath);

    /// The first step sends the request, and the first after the answer stores it. Never blocks.
    DownloadState Step();

    /// Whether a request is out and its answer not yet complete.
    bool IsWaiting() const;

private:
    void SendRequest();
    bool StoreAnswer();

    QUrl m_url;
    QString m_localPath;
    DownloadState m_state;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr; ///< owned by m_network
};

} // namespace tessaro::editor
