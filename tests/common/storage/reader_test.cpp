#include "common/model/alarm_settings.h"
#include "common/model/elements/records.h"
#include "common/storage/session.h"
#include "common/visuals/control_manager.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/sample/plain_session.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

class Reader : public testing::Test {
protected:
    bool Open(const QString& sections, const QString& version = "3")
    {
        const QString text = "<Project ver='" + version + "'>" + sections + "</Project>";
        return session.OpenProject(folder.Write("a.tpx", text.toUtf8()));
    }

    ScratchFolder folder;
    MessageLog messages;
    PlainSession session;
};

TEST_F(Reader, AsksBeforeOpeningALaterVersion)
{
    const QString users = "<section_user><user user_name='a'/></section_user>";
    for (const QString version : {"", "2", "3"})
        EXPECT_TRUE(Open(users, version));
    EXPECT_TRUE(messages.Take().empty());

    for (const QString version : {"4", "-1", "4294967296", "99999999999999999999999"}) {
        EXPECT_FALSE(Open(users, version));
        EXPECT_TRUE(GetUserManager().users.empty());
        EXPECT_THAT(
            messages.Take(),
            ElementsAre(Message{"工程文件版本为更高的软件版本生成，请下载最新版本。\n"
                                "如果继续操作，可能导致有某些特性丢失。\n是否继续打开？",
                                "提示", MessageIcon::Question, MessageButtons::YesNo, true}));
    }
    messages.WillAnswer(true);
    EXPECT_TRUE(Open(users, "4"));
    EXPECT_EQ(GetUserManager().users.size(), 1);
}

TEST_F(Reader, WarnsOfUnknownPropertiesInSomeSectionsAndGoesOn)
{
    ASSERT_TRUE(
        Open("<silent/><section_channel><silent/></section_channel>"
             "<section_page><Page name='A'/><a/><Page name='B'/><Page name='A'/></section_page>"
             "<section_user><b/></section_user>"
             "<section_alarm><c/><alarm_source><d/><address>?</address></alarm_source>"
             "<alarm_history_count>70000</alarm_history_count>"
             "<alarm_history_count>0</alarm_history_count></section_alarm>"));

    std::vector<Message> expected;
    for (const QString tag : {"a", "b", "c", "d"})
        expected.push_back({"无法处理的属性: " + tag, "导入数据", MessageIcon::Warning});
    EXPECT_EQ(messages.Take(), expected);
    EXPECT_EQ(session.Project().GetPageNames(), (QStringList{"A", "B"}));
    EXPECT_EQ(session.Project().startPage, "A");
    EXPECT_THAT(GetAlarmSettings().sources, ElementsAre(AlarmSource{}));
    EXPECT_EQ(GetAlarmSettings().historyCount, 4464);
}

TEST_F(Reader, GivesUsersWithoutAProperLevelTheFewestRights)
{
    const std::pair<QString, QString> stored[] = {{"a", "0,x"}, {"b", "12,y"}, {"c", "3"},
                                                  {"d", "z,"},  {"e", "-1,w"}, {"a", "1,again"}};
    QString users;
    for (const auto& [name, secret] : stored)
        users += u"<user user_name='%1' user_password='%2'/>"_s.arg(name, ScramblePassword(secret));
    ASSERT_TRUE(Open("<section_user>" + users + "</section_user>"));
    EXPECT_THAT(GetUserManager().users,
                ElementsAre(UserInfo{9, "a", "x"}, UserInfo{9, "b", "y"}, UserInfo{3, "c", ""},
                            UserInfo{9, "d", ""}, UserInfo{9, "e", "w"}));
}

TEST_F(Reader, DefaultsWhatAChannelOrADataBlockLeavesOut)
{
    ASSERT_TRUE(Open(R"(<section_channel>
        <Channel id="1" type="257" serial_port="5,64,256,8"><x/><Termination id="2"/></Channel>
        <Channel id="2" type="2"/>
        </section_channel><section_background_data>
        <any><term_address>1.2.D[0~9]</term_address></any>
        <data_set><elapse>65836</elapse><term_address>1.2.R[5~5]</term_address></data_set>
        <data_set><term_address>1.2.D[1~0]</term_address></data_set>
        <data_set><term_address>1.3.D[0~9]</term_address></data_set>
        <data_set/></section_background_data>)"));

    ASSERT_EQ(GetChannelInfoManager().GetChannels().size(), 1);
    const auto& serial =
        dynamic_cast<ChannelInfoSerialPort&>(*GetChannelInfoManager().FindChannel(1));
    EXPECT_EQ(serial.adapter, SerialPort_Adapter{});
    ASSERT_EQ(serial.GetTerminals().size(), 1);
    EXPECT_EQ(serial.GetTerminalById(2)->station, 1);
    EXPECT_THAT(session.Project().backgroundDataSet,
                ElementsAre(DataBlock{1, 2, "D", 0, 10, 1000}, DataBlock{1, 2, "R", 5, 1, 300}));
}

TEST_F(Reader, SkipsTheControlsThatItCannotMake)
{
    ASSERT_TRUE(Open(""));
    folder.Write("page", R"(<Page><Control/><Control id="8193"/><Control id="16388"/><x/>
                            <Control id="4096"/><Control id="12290"/></Page>)");
    ASSERT_TRUE(session.OpenPage("page"));

    std::vector<int> kinds;
    for (const auto& element : GetControlManager().Elements())
        kinds.push_back(element->GetKind());
    EXPECT_THAT(kinds, ElementsAre(0x2001, 0x3002));
    EXPECT_EQ(session.Page().GetBackColor(), Color{0xFFFFFF});

    // Without a factory of elements the page opens all the same, empty.
    GetAppEnvironment().elementFactory = nullptr;
    ClosePage(session.Project());
    ASSERT_TRUE(session.OpenPage("page"));
    EXPECT_TRUE(GetControlManager().Elements().empty());
}

} // namespace
} // namespace tessaro
