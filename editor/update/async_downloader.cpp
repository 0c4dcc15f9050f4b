#include "editor/update/async_downloader.h"

#include "platform/safe_file.h"

#include <QNetworkReply>

namespace tessaro::editor {
namespace {

// The answer is held in memory until it is whole, so it must not be allowed to grow for ever.
constexpr qint64 kLargestAnswer = 8 << 20;

} // namespace

AsyncDownloader::AsyncDownloader(QUrl url, QString localPath)
    : m_url(std::move(url))
    , m_localPath(std::move(localPath))
    , m_state(m_url.scheme() == u"http" ? DownloadState::Pending : DownloadState::Failed)
{
}

DownloadState AsyncDownloader::Step()
{
    if (m_state != DownloadState::Pending)
        return m_state;
    if (!m_reply)
        SendRequest();
    else if (!IsWaiting())
        m_state = StoreAnswer() ? DownloadState::Done : DownloadState::Failed;
    return m_state;
}

bool AsyncDownloader::IsWaiting() const
{
    return m_reply && !m_reply->isFinished();
}

void AsyncDownloader::SendRequest()
{
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Tessaro"_s);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"text/text"_s);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_reply = m_network.get(request);
    QObject::connect(m_reply, &QNetworkReply::readyRead, [reply = m_reply] {
        if (reply->bytesAvailable() > kLargestAnswer)
            reply->abort();
    });
}

bool AsyncDownloader::StoreAnswer()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return false;
    const QByteArray body = m_reply->readAll();
    return body.isEmpty() || SaveFileSafely(m_localPath, body);
}

} // namespace tessaro::editor
