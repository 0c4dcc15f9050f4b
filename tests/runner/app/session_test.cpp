#include "tests/runner/app/running_project.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/peers/modbus_server.h"

namespace tessaro::runner {
namespace {

using testing::ElementsAre;
using Session = RunningProject;

constexpr Rect kButton{10, 10, 110, 50};
constexpr QPoint kOnButton{50, 30};

LdStep Counter(const QString& word)
{
    return MakeRung("1 == 1", LdElementType::Function, u"+ %1 1 %1"_s.arg(word));
}

void Scan()
{
    GetShownPage()->ScanScript();
    GetRuntimeProject()->ScanScript();
}

TEST_F(Session, StartSaysWhatItCouldNotFindOrOpen)
{
    EXPECT_FALSE(StartupProject());
    m_draft.Save();
    ASSERT_TRUE(QFile::remove(GetPublishedDir() + u"首页"_s));
    EXPECT_FALSE(StartupProject());

    EXPECT_THAT(
        m_messages.TakeTexts(),
        ElementsAre(u"在程序目录\"%1\"下，无法找到工程文件(*.tpx)!"_s.arg(GetPublishedDir()),
                    u"无法打开指定的工程：%1试验.tpx!"_s.arg(GetPublishedDir())));
    EXPECT_EQ(GetRuntimeProject(), nullptr);
}

TEST_F(Session, StartSaysWhichChannelsAndTerminalsItCouldNotOpenAndRunsOn)
{
    const ModbusServer serial(Wire::Serial);
    const ModbusServer tcp(Wire::Tcp);
    ChannelInfoManager& channels = GetChannelInfoManager();
    serial.AddChannelTo(channels, PlcType::Modbus);
    serial.AddChannelTo(channels, PlcType::Modbus); // the same port again
    const auto terminal = [&] {
        ChannelInfo& channel = tcp.AddChannelTo(channels, PlcType::Modbus);
        return static_cast<NodeInfoEthernet*>(channel.GetTerminals().front().get());
    };
    terminal()->ip = u"plc"_s;
    terminal()->port += 0x10000;
    Start();

    const auto error = [](const QString& text) {
        return Message{text, u"错误提示"_s, MessageIcon::Error};
    };
    EXPECT_THAT(
        m_messages.Take(),
        ElementsAre(error(u"打开通道 {通道2} 失败，此通道上的所有终端数据都无法采集！"_s),
                    error(u"无法打开{ 通道3 >>>>> 终端1 }节点，此节点上的数据无法采集！"_s),
                    error(u"无法打开{ 通道4 >>>>> 终端1 }节点，此节点上的数据无法采集！"_s)));
    EXPECT_EQ(GetCommunication().GetTerminalStatuses().size(), 1);
}

TEST_F(Session, PageSwitchEndsThePagesScriptAndThePressThatMadeIt)
{
    m_page.Add<ElementInfo_ButtonGotoPage>(kButton).targetPage = u"其他"_s;
    m_page.Add<ElementInfo_Label>({10, 60, 110, 80}).SetName("label");
    m_page.script.steps.push_back(Counter("@D1"));
    m_page.script.steps.push_back(MakeRung("1 == 1", LdElementType::Function, "SetX label @D1"));
    m_draft.script.steps.push_back(Counter("@D2"));
    PageDraft& other = m_draft.AddPage(u"其他"_s);
    other.SetBackColor(Color::FromRgb(1, 2, 3));
    other.Add<ElementInfo_Alarm>(kButton, u"@D0.0");
    other.Add<ElementInfo_ButtonNormOC>(kButton, u"@D0.0").normallyOpen = false;
    Start();
    Scan();

    Press(kOnButton);
    DragTo({60, 30});
    Release(kOnButton);
    Scan();
    Frame();
    EXPECT_EQ(GetShownPage()->GetName(), u"其他"_s);
    EXPECT_EQ(GetControlManager().Elements().size(), 1) << "Runner makes no alarm element";
    EXPECT_EQ(GetCanvas().Pixels().pixelColor(300, 300), QColor(1, 2, 3));
    EXPECT_FALSE(Bit(u"@D0.0")) << "the button now under the pointer was never pressed";
    EXPECT_EQ(Word(1), 1);
    EXPECT_EQ(Word(2), 2);
}

TEST_F(Session, PageThatDoesNotOpenLeadsBackToTheOneBefore)
{
    m_page.Add<ElementInfo_ButtonGotoPage>(kButton).targetPage = u"丢失"_s;
    m_draft.AddPageName(u"丢失"_s);
    Start();

    Click(kOnButton);
    EXPECT_THAT(m_messages.Take(),
                ElementsAre(Message{u"无法打开页面：丢失，请检查页面是否存在！"_s, "Error",
                                    MessageIcon::Error}));
    EXPECT_EQ(GetShownPage()->GetName(), u"首页"_s);
    EXPECT_EQ(GetControlManager().Elements().size(), 1);
}

TEST_F(Session, OneBadStepStopsItsWholeScript)
{
    for (LdPage* script : {&m_page.script, &m_draft.script}) {
        script->steps.push_back(Counter("@D1"));
        script->steps.push_back(Counter("1.1.D1"));
    }
    Start();

    EXPECT_THAT(m_messages.TakeTexts(),
                ElementsAre(u"后台脚本语法检查失败，将不会运行任何一行脚本。"_s,
                            u"本页脚本语法检查失败，将不会运行任何一行脚本。"_s));
    Scan();
    EXPECT_EQ(Word(1), 0);
}

} // namespace
} // namespace tessaro::runner
