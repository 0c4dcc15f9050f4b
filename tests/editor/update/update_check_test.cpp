#include "common/base/local_time.h"
#include "editor/update/sponsors.h"
#include "editor/update/update_check.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/safe_file.h"
#include "tests/support/events.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray kVersionPath = "/Tessaro/version.php";
const QByteArray kSponsorPath = "/Tessaro/sponsors.php";

QByteArray Answer(const QByteArray& body, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\n\r\n" + body;
}

// A web server that sends the answer for a path and hangs up.
class MakersSite {
public:
    MakersSite()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
        });
    }

    QString Url() const { return u"http://127.0.0.1:%1/"_s.arg(m_server.serverPort()); }

    std::map<QByteArray, QByteArray> answers;
    std::vector<QByteArray> asked;

private:
    void Serve(QTcpSocket& socket)
    {
        if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
            return;
        asked.push_back(socket.readAll().split(' ').value(1));
        socket.write(answers[asked.back()]);
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
};

class Update : public testing::Test {
protected:
    Update()
    {
        site.answers = {{kVersionPath, Answer("131172\r\n")}, {kSponsorPath, Answer("new list")}};
    }

    // Ticks until the timer would stop. As in real use, a download ends between two ticks.
    void RunCheck()
    {
        UpdateCheck check(site.Url());
        running = &check;
        while (check.OnUpdateTimer())
            ASSERT_TRUE(WaitUntil([&] { return !check.IsDownloading(); }));
    }

    QString Date(QStringView key) const { return config.Read(u"date", key, u"none"); }

    bool CheckedToday(QStringView key) const
    {
        const std::optional<QDateTime> time = ParseLocalTime(Date(key));
        return time && std::abs(time->secsTo(QDateTime::currentDateTime())) < 2 * 3600;
    }

    MakersSite site;
    MessageLog log;
    ProfileFile config{GetConfigIniPath()};
    UpdateCheck* running = nullptr;
};

TEST_F(Update, FetchesBothFilesAndNotesTheDates)
{
    RunCheck();
    EXPECT_THAT(site.asked, ElementsAre(kVersionPath, kSponsorPath));
    EXPECT_EQ(ReadWholeFile(GetProgramDir() + u"version.txt"_s), "131172\r\n");
    EXPECT_EQ(ReadWholeFile(GetProgramDir() + u"sponors.xml"_s), "new list");
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_TRUE(CheckedToday(u"version"));
    EXPECT_TRUE(CheckedToday(u"sponsors_list"));
}

TEST_F(Update, WaitsAHundredTicksAndGivesUpOnASilentServer)
{
    // No event is processed, so no answer ever arrives.
    UpdateCheck check(site.Url());
    int ticks = 0;
    for (; check.OnUpdateTimer(); ++ticks)
        ASSERT_TRUE(ticks > 100 || check.IsDownloading() == (ticks == 100)) << ticks;
    EXPECT_EQ(ticks, 100 + 599 + 598);
    EXPECT_EQ(Date(u"version"), u"none"_s);
    EXPECT_TRUE(CheckedToday(u"sponsors_list"));
}

TEST_F(Update, AsksOnlyForWhatIsDue)
{
    const auto ago = [](double days) {
        return FormatLocalTime(QDateTime::currentDateTime().addSecs(qint64(-days * 86400)));
    };
    const std::pair<QString, std::vector<QByteArray>> cases[] = {
        {ago(1.9), {}},
        {ago(2.1), {kSponsorPath}},
        {ago(6.9), {kSponsorPath}},
        {ago(7.1), {kVersionPath, kSponsorPath}},
        {ago(-1.1), {kVersionPath, kSponsorPath}},
        {u"2013.13.45"_s, {kVersionPath, kSponsorPath}},
        {{}, {}},
    };
    for (const auto& [date, asked] : cases) {
        config.Write(u"date", u"version", date);
        config.Write(u"date", u"sponsors_list", date);
        RunCheck();
        EXPECT_EQ(std::exchange(site.asked, {}), asked) << date.toStdString();
    }
}

TEST_F(Update, OffersANewerVersionOnceThoughTheTimerRunsOn)
{
    site.answers[kVersionPath] = Answer("196613 beta\nnotes");
    std::vector<Message> shown;
    SetMessageHandler([&](const Message& message) {
        shown.push_back(message);
        for (int tick = 0; tick < 2000 && shown.size() == 1; ++tick)
            EXPECT_TRUE(running->OnUpdateTimer());
        return false;
    });
    RunCheck();
    EXPECT_THAT(shown,
                ElementsAre(Message{u"当前版本: 2.0100，最新版本: 3.0005，是否下载？"_s,
                                    u"升级提示"_s, MessageIcon::None, MessageButtons::OkCancel}));
    EXPECT_TRUE(CheckedToday(u"version"));
}

TEST_F(Update, OpensTheHomePageOnlyWhenTheUserAgrees)
{
    // A handler must be a Qt method that takes a QUrl, and this signal is one.
    QFileDialog browser;
    QStringList opened;
    QObject::connect(&browser, &QFileDialog::urlSelected,
                     [&](const QUrl& url) { opened << url.toString(); });
    QDesktopServices::setUrlHandler(u"http"_s, &browser, "urlSelected");

    site.answers[kVersionPath] = Answer("131173");
    for (const bool agrees : {false, true}) {
        QFile::remove(GetConfigIniPath());
        log.WillAnswer(agrees);
        RunCheck();
    }
    QDesktopServices::unsetUrlHandler(u"http"_s);
    EXPECT_THAT(opened, ElementsAre(site.Url()));
}

TEST_F(Update, AFailedDownloadLeavesTheOldFile)
{
    const QByteArray failures[] = {
        Answer("999999", "404 Not Found"),
        Answer("999999 and more").chopped(5),
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n999999\r\n",
        Answer(QByteArray(9 << 20, '9')),
        "",
    };
    for (const QByteArray& failure : failures) {
        SCOPED_TRACE(failure.left(80).toStdString());
        QFile::remove(GetConfigIniPath());
        ASSERT_TRUE(SaveFileSafely(GetVersionFilePath(), "1"));
        ASSERT_TRUE(SaveFileSafely(GetSponsorFilePath(), "old list"));
        site.answers = {{kVersionPath, failure}, {kSponsorPath, failure}};
        RunCheck();
        EXPECT_EQ(ReadWholeFile(GetVersionFilePath())->left(80), "1");
        EXPECT_EQ(ReadWholeFile(GetSponsorFilePath())->left(80), "old list");
        EXPECT_EQ(Date(u"version"), u"none"_s);
        EXPECT_TRUE(CheckedToday(u"sponsors_list"));
    }
}

TEST(Sponsors, AreReadInTheDeclaredEncodingAndFilteredByFamily)
{
    const QByteArray file =
        "<?xml version='1.0' encoding='GB2312'?><sponsors><other/>"
        "<termination code='5'><company>old</company><company>\xBC\xD7</company>"
        "<user>u</user><telephone>t</telephone><address>a</address><fax/>"
        "</termination><termination code='0'/>"
        "<termination code='5'><user>v</user></termination></sponsors>";
    SponsorList sponsors;
    ASSERT_TRUE(SaveFileSafely(GetSponsorFilePath(), file.chopped(3)));
    LoadSponsorList(sponsors);
    EXPECT_THAT(sponsors, IsEmpty());

    ASSERT_TRUE(SaveFileSafely(GetSponsorFilePath(), file));
    LoadSponsorList(sponsors);
    EXPECT_EQ(sponsors.size(), 3u);
    EXPECT_THAT(FilterSponsorsByType(sponsors, PlcType::Modbus),
                ElementsAre(SponsorInfo{PlcType::Modbus, u"甲"_s, u"u"_s, u"t"_s, u"a"_s},
                            SponsorInfo{.type = PlcType::Modbus, .user = u"v"_s}));
}

} // namespace
} // namespace tessaro::editor
