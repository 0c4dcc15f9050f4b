#include "common/model/app_environment.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "tests/editor/dialogs/settings/settings_fixture.h"

namespace tessaro::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChannelDialogs : public SettingsFixture {
protected:
    // Says whether anything changed.
    bool SetUpChannels(const Operate& operate)
    {
        bool changed = false;
        DriveDialog([&] { changed = EditChannels(Project()); }, operate);
        return changed;
    }

    static QString Parameters(const DialogDriver& dialog, QStringView item)
    {
        ClickItem(dialog, item);
        return dialog.Rows(u"parameters").join(u'\n');
    }

    static void PressOk(DialogDriver& dialog) { EXPECT_TRUE(dialog.Ok()); }
};

TEST_F(ChannelDialogs, AnEthernetChannelAndItsTerminalReachTheFile)
{
    EXPECT_TRUE(SetUpChannels([&](DialogDriver& setup) {
        setup.Open(u"添加网络通道", [&](DialogDriver& adapter) {
            EXPECT_EQ(adapter.Text(u"绑定网卡IP地址"), u"默认"_s);
            ExpectRefusals(adapter, {{u"绑定网卡IP地址", u"10.0.0", u"无效的 IP 地址！"}});
            PressOk(adapter);
        });
        ClickItem(setup, u"以太网通道");
        setup.Open(u"新增节点", [&](DialogDriver& terminal) {
            EXPECT_THAT(terminal.Entries(u"PLC 类型"), ElementsAre(u"永宏 FATEK", u"Modbus终端"));
            ExpectRefused(terminal, u"PLC 类型不能为空！", u"PLC 类型");
            terminal.Choose(u"PLC 类型", u"Modbus终端");
            EXPECT_EQ(terminal.Text(u"IP 地址"), u"192.168.1.1"_s);
            EXPECT_EQ(terminal.Text(u"端口号"), u"502"_s);
            ExpectRefusals(terminal,
                           {{u"PLC名称", u"", u"PLC 名称不能为空！"},
                            {u"站号", u"", u"站号不能为空！"},
                            {u"站号", u"256", u"请输入 0 到 255 之间的整数！"},
                            {u"IP 地址", u"", u"IP 地址不能为空！"},
                            {u"IP 地址", u"10.0.0.256", u"无效的 IP 地址！"},
                            {u"IP 地址", u"10.0..0.1", u"无效的 IP 地址！"},
                            {u"端口号", u"", u"端口号不能为空！"},
                            {u"端口号", u"0", u"请输入 1 到 65535 之间的整数！"},
                            {u"端口号", u"66038", u"请输入 1 到 65535 之间的整数！"}});
            terminal.Type(u"站号", u"255");
            terminal.Choose(u"通讯协议", u"UDP");
            terminal.Type(u"IP 地址", u"10.0.010.7");
            terminal.Type(u"端口号", u"65535");
            PressOk(terminal);
        });
        EXPECT_THAT(TreeTexts(setup), ElementsAre(u"以太网通道", u"PLC (1.1)"));
        PressOk(setup);
    }));

    SaveAndReopen();
    SetUpChannels([&](DialogDriver& setup) {
        const QString described =
            u"Modbus终端|站号:255, IP:10.0.10.7, 端口号:65535, 通讯协议:UDP"_s;
        EXPECT_EQ(Parameters(setup, u"以太网通道"), u"以太网|本地IP: 默认"_s);
        EXPECT_EQ(Parameters(setup, u"PLC (1.1)"), described);
        setup.Open(u"编辑", [](DialogDriver& terminal) {
            EXPECT_FALSE(terminal.Find(u"PLC 类型").isEnabled());
            EXPECT_EQ(terminal.Text(u"PLC 类型"), u"Modbus终端"_s);
            PressOk(terminal);
        });
        EXPECT_THAT(setup.Rows(u"parameters"), ElementsAre(described));
    });
}

TEST_F(ChannelDialogs, ASerialChannelTakesOneTerminal)
{
    AddPlant();
    SetUpChannels([&](DialogDriver& setup) {
        setup.Open(u"添加串口通道", [&](DialogDriver& adapter) {
            ExpectRefusals(adapter, {{u"名称", u"", u"通道名称不能为空！"}});
            adapter.Choose(u"端口号", u"COM16");
            adapter.Choose(u"波特率", u"115200");
            adapter.Choose(u"校验位", u"奇校验");
            adapter.Choose(u"数据位", u"8");
            adapter.Choose(u"停止位", u"1.5");
            PressOk(adapter);
        });
        ClickItem(setup, u"串口通道");
        setup.Open(u"新增节点", [&](DialogDriver& terminal) {
            EXPECT_THAT(terminal.Entries(u"PLC 类型"),
                        ElementsAre(u"永宏 FATEK", u"三菱 FX系列", u"台达 DELTA", u"信捷 CX系列",
                                    u"Modbus终端"));
            ExpectRefused(terminal, u"名称不能为空！", u"PLC名称");
            terminal.Type(u"PLC名称", u"风机");
            ExpectRefused(terminal, u"PLC类型不能为空！", u"PLC 类型");
            terminal.Choose(u"PLC 类型", u"信捷 CX系列");
            terminal.Type(u"站号", u"9");
            ExpectRefusals(terminal,
                           {{u"站号", u"", u"站编号不能为空！"},
                            {u"站号", u"65537", u"请输入 0 到 255 之间的整数！"}});
            PressOk(terminal);
        });
        setup.Click(u"新增节点");
        EXPECT_THAT(log.TakeTexts(),
                    ElementsAre(u"暂时只支持RS232点对点连接，一个通道只支持一个终端。"));
    });

    SaveAndReopen();
    SetUpChannels([&](DialogDriver& setup) {
        EXPECT_EQ(Parameters(setup, u"风机 (5.1)"), u"信捷 CX系列|站号:9"_s);
        ClickItem(setup, u"串口通道");
        setup.Open(u"编辑", PressOk);
        EXPECT_THAT(setup.Rows(u"parameters"),
                    ElementsAre(u"串口|端口:16, 波特率:115200, 校验方式:o, 数据位:8, 停止位:1.5."));
    });
}

TEST_F(ChannelDialogs, SettingsThatTheListsDoNotOfferSurviveOk)
{
    AddPlant();
    auto& network = static_cast<ChannelInfoEthernet&>(*GetChannelInfoManager().FindChannel(1));
    auto& serial = static_cast<ChannelInfoSerialPort&>(*GetChannelInfoManager().FindChannel(4));
    auto& omron = static_cast<NodeInfoEthernet&>(*GetChannelInfoManager().FindNodeInfo(1, 2));
    omron.type = PlcType::OmronCj;
    omron.port = 9600;
    network.adapter.ip = u"203.0.113.7"_s;
    SetUpChannels([&](DialogDriver& setup) {
        ClickItem(setup, u"锅炉");
        for (const int port : {20, 2'000'000'000}) {
            const SerialPort_Adapter line{.port = port,
                                          .baud = BaudFlag{0x40000},
                                          .parity = ParityFlag::Mark,
                                          .dataBits = DataBitsFlag::Five,
                                          .stopBits = StopBitsFlag::OneAndAHalf};
            serial.adapter = line;
            setup.Open(u"编辑", PressOk);
            EXPECT_EQ(serial.adapter, line);
        }
        for (const QStringView item : {u"车间", u"阀 (1.2)"}) {
            ClickItem(setup, item);
            setup.Open(u"编辑", PressOk);
        }
    });
    EXPECT_EQ(network.adapter.ip, u"203.0.113.7"_s);
    EXPECT_EQ(omron.type, PlcType::OmronCj);
}

TEST_F(ChannelDialogs, CancelledRecordDialogsChangeNothing)
{
    AddPlant();
    EXPECT_FALSE(SetUpChannels([&](DialogDriver& setup) {
        EXPECT_THAT(setup.Rows(u"sponsors"), ElementsAre(u"Tessaro组态软件|||"));
        setup.Open(u"添加串口通道", &DialogDriver::Cancel);
        const QString before = Parameters(setup, u"泵 (1.1)");
        EXPECT_THAT(setup.Rows(u"sponsors"), ElementsAre(u"公司|某人|0|某地"));
        setup.Open(u"新增节点", &DialogDriver::Cancel);
        setup.Open(u"编辑", [&](DialogDriver& terminal) {
            terminal.Type(u"站号", u"8");
            terminal.Type(u"端口号", u"");
            ExpectRefused(terminal, u"端口号不能为空！", u"端口号");
        });
        EXPECT_EQ(Parameters(setup, u"泵 (1.1)"), before);
        EXPECT_EQ(TreeTexts(setup).size(), 5);
    }));
    EXPECT_EQ(GetChannelInfoManager().FindNodeInfo(1, 1)->station, 1);
}

TEST_F(ChannelDialogs, DeletingTakesTheDataBlocksAlongEvenOnEscape)
{
    AddPlant();
    PageData() = {Block(u"1.1.C[1~8]"), Block(u"1.2.D[0~9]"), Block(u"4.1.D[0~9]")};
    Project().backgroundDataSet = PageData();
    QStringList hooks;
    GetAppEnvironment().pageRevalidateHook = [&] { hooks << u"page"_s; };
    GetAppEnvironment().projectRevalidateHook = [&] { hooks << u"project"_s; };

    EXPECT_TRUE(SetUpChannels([&](DialogDriver& setup) {
        ClickItem(setup, u"泵 (1.1)");
        setup.Click(u"删除节点");
        ClickItem(setup, u"锅炉");
        setup.Click(u"删除通道");
        EXPECT_THAT(TreeTexts(setup), ElementsAre(u"车间", u"阀 (1.2)"));
        EXPECT_THAT(setup.Rows(u"parameters"), IsEmpty());
        setup.Press(Qt::Key_Escape);
    }));
    EXPECT_THAT(PageData(), ElementsAre(Block(u"1.2.D[0~9]")));
    EXPECT_EQ(Project().backgroundDataSet, PageData());
    EXPECT_FALSE(GetChannelInfoManager().FindNodeInfo(1, 1));
    EXPECT_FALSE(GetChannelInfoManager().FindChannel(4));
    EXPECT_THAT(hooks, ElementsAre(u"page", u"project"));
}

} // namespace
} // namespace tessaro::editor
