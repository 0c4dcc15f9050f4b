#include "common/ladder/checker.h"
#include "common/model/alarm_settings.h"
#include "common/model/elements/records.h"
#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"
#include "platform/safe_file.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/sample/sample_project.h"
#include "tests/support/testing.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <random>

namespace tessaro {
namespace {

// The expected files are UTF-8 with plain line ends, and show passwords in braces. A line of the
// file ends after a tag or an empty line; any other line break is one within a text.
QString Expected(const QString& name)
{
    const QByteArray text =
        ReadWholeFile(SourceDir() + "tests/common/storage/expected/" + name).value();
    static const QRegularExpression lineEnd(R"((?<=[>\n])\n)");
    return QChar(QChar::ByteOrderMark) + QString::fromUtf8(text).replace(lineEnd, "\r\n");
}

class Files : public testing::Test {
protected:
    QString Written(const QString& name) const
    {
        QStringDecoder decode(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
        const QString file = decode(folder.Read(name));
        QString text = file;
        const QRegularExpression password(R"((?<=user_password="|<user_administor>)[0-9a-f]+)");
        for (const QRegularExpressionMatch& match : password.globalMatch(file))
            text.replace(match.captured(), '{' + UnscramblePassword(match.captured()) + '}');
        return text;
    }

    void ExpectSampleFiles() const
    {
        EXPECT_EQ(Written("sample.tpx").toStdString(), Expected("project.txt").toStdString());
        EXPECT_EQ(Written("首页").toStdString(), Expected("page.txt").toStdString());
    }

    ScratchFolder folder;
    QString path = WriteSampleProject(folder.Path());
    PlainSession session;
};

TEST_F(Files, AreWrittenExactlyAndLoseNothingWhenReadBack)
{
    ExpectSampleFiles();

    ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页"));
    for (const auto& element : GetControlManager().Elements())
        EXPECT_TRUE(static_cast<P_Element&>(*element).IsValid()) << element->GetKind();
    const LdCheckerForPage checker(session.Page().GetDataSet());
    session.Page().script.checker = &checker;
    EXPECT_TRUE(ValidateLdPage(session.Page().script));

    ASSERT_TRUE(QFile::remove(path) && QFile::remove(folder.Path("首页")));
    ASSERT_TRUE(session.SaveProject() && session.SavePage());
    ExpectSampleFiles();
}

TEST(EmptyFiles, KeepEverySectionOfTheProjectAndNothingElse)
{
    const ScratchFolder folder;
    PlainSession session;
    session.NewProject(folder.Path("e.tpx"));
    session.AddPage("空");
    ASSERT_TRUE(session.SaveProject() && session.SavePage());

    const auto utf16 = [](const QString& text) {
        const QString marked = QChar(QChar::ByteOrderMark) + QString(text).replace("\n", "\r\n");
        return QByteArray(reinterpret_cast<const char*>(marked.utf16()), marked.size() * 2);
    };
    EXPECT_EQ(folder.Read("e.tpx"), utf16(R"(<?xml version="1.0" encoding="UTF-16"?>
<Project ver="3">
<name></name>
<section_page>
<main_page>空</main_page>
<Page name="空" />
</section_page>

<section_user>
<user_administor></user_administor>
</section_user>

<section_channel>
</section_channel>

<section_background_data>
</section_background_data>

<section_alarm>
<alarm_history_count>100</alarm_history_count>
</section_alarm>

</Project>
)"));
    EXPECT_EQ(folder.Read("空"), utf16(R"(<?xml version="1.0" encoding="UTF-16"?>
<Page background_color="16119285">
</Page>
)"));
}

TEST(TextFiles, HoldALineBreakAsItIs)
{
    const ScratchFolder folder;
    PlainSession session;
    session.NewProject(folder.Path("e.tpx"));
    GetAlarmSettings().sources.push_back({.messages = {"水位高\n请检查"}});
    ASSERT_TRUE(session.SaveProject());

    const QString element = "<alarm_message>水位高\n请检查</alarm_message>\r\n";
    const QByteArray bytes(reinterpret_cast<const char*>(element.utf16()), element.size() * 2);
    EXPECT_TRUE(folder.Read("e.tpx").contains(bytes));
    ASSERT_TRUE(session.OpenProject(folder.Path("e.tpx")));
    EXPECT_THAT(GetAlarmSettings().sources.at(0).messages, testing::ElementsAre("水位高\n请检查"));
}

TEST_F(Files, StayWholeWhenASaveFailsHalfWay)
{
    ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页"));
    session.Project().name = "changed";
    session.Place(ElementTypeCode::Label);
    {
        const FileSizeLimit limit(1000);
        EXPECT_FALSE(session.SaveProject());
        EXPECT_FALSE(session.SavePage());
    }
    ExpectSampleFiles();
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(Files, KeepTheNamesOfPicturesThatAreMissing)
{
    QString page = Expected("page.txt").sliced(1);
    page.replace("button_green_64.png", "gone.png").replace("button_gray_64.png", "lost.bmp");
    ASSERT_TRUE(SaveUtf16File(folder.Path("首页"), page));

    ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页"));
    for (const QString name : {"Lamp", "Next", "Logo", "State"})
        EXPECT_EQ(session.Element(name).Validate(), ValidationCode::BadPicture);
    ASSERT_TRUE(session.SavePage());
    EXPECT_EQ(Written("首页").sliced(1), page);

    // The picture is back, and with it the element.
    folder.Write("pictures/gone.png", *ReadWholeFile(GetSystemPicturesDir() + "default.png"));
    ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页"));
    EXPECT_TRUE(session.Element("Logo").IsValid());
}

TEST_F(Files, ThatAreTruncatedOrForeignAreRefusedAndChangeNothing)
{
    const QByteArray project = folder.Read("sample.tpx");
    const QByteArray page = folder.Read("首页");
    const auto refusedForms = [](const QByteArray& whole, const QByteArray& other) {
        QByteArrayList forms{other, "\x89PNG\r\n\x1a\n", "<html/>", QByteArray(4096, '\0')};
        for (qsizetype size = 0; size < whole.size() - 6; size += 97)
            forms << whole.first(size);
        return forms;
    };

    for (const QByteArray& bytes : refusedForms(project, page)) {
        ASSERT_FALSE(session.OpenProject(folder.Write("bad.tpx", bytes))) << bytes.size();
        EXPECT_EQ(GetAppEnvironment().sessionProject, nullptr);
        EXPECT_TRUE(GetChannelInfoManager().GetChannels().empty() && GetUserManager().users.empty()
                    && GetAlarmSettings().sources.empty());
    }

    ASSERT_TRUE(session.OpenProject(path));
    for (const QByteArray& bytes : refusedForms(page, project)) {
        folder.Write("bad", bytes);
        ASSERT_FALSE(session.OpenPage("bad")) << bytes.size();
        EXPECT_TRUE(GetControlManager().Elements().empty());
    }
}

TEST_F(Files, WithGarbledValuesOpenDrawAndSave)
{
    const MessageLog messages;
    std::mt19937 random(1);
    const QStringList nonsense{
        "", "-1", "x", "0", "65535", "2147483647", "-2147483648", ",,,", "99999999999999999999999"};
    const auto garble = [&](const QString& name, const QString& target) {
        const QString file = Expected(name).sliced(1).remove(QRegularExpression("[{}]"));
        QString garbled;
        qsizetype from = 0;
        const QRegularExpression number(R"((?<=[>,.~\[]|id="|type=")-?\d+)");
        for (const auto& match : number.globalMatch(file, file.indexOf('\n'))) {
            if (random() % 6 != 0)
                continue;
            garbled += file.sliced(from, match.capturedStart() - from);
            garbled += nonsense[static_cast<qsizetype>(random() % nonsense.size())];
            from = match.capturedEnd();
        }
        ASSERT_TRUE(SaveUtf16File(target, garbled + file.sliced(from)));
    };

    CCanvas canvas;
    ASSERT_TRUE(canvas.Create({800, 500}));
    for (int round = 0; round < 40; ++round) {
        garble("project.txt", path);
        garble("page.txt", folder.Path("首页"));
        ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页"));
        session.Page().OnPaint(canvas, {0, 0, 800, 500});

        // What was made of the nonsense is stable.
        ASSERT_TRUE(session.SavePage());
        const QString first = Written("首页");
        ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页") && session.SavePage());
        EXPECT_EQ(Written("首页").toStdString(), first.toStdString());
    }
}

} // namespace
} // namespace tessaro
