#include "tests/support/sample/sample_project.h"

#include "common/model/alarm_settings.h"
#include "common/model/elements/records.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/fonts_manager.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using enum ElementTypeCode;

PlcAddress At(QStringView text)
{
    return ParseAddress(text).value();
}

DataBlock Block(QStringView range, std::uint16_t elapse)
{
    DataBlock block = ParseDataBlockRange(range).value();
    block.elapse = elapse;
    return block;
}

int Font(int pointSize, bool bold = false)
{
    return GetFontsManager().GetFont(pointSize, bold);
}

int Image(const QString& name)
{
    return GetPicturesManager().LookupPictureIndex(name);
}

template <typename Terminal>
Terminal& AddTerminal(ChannelInfo& channel, const QString& name, PlcType type,
                      std::uint16_t station)
{
    auto terminal = std::make_unique<Terminal>();
    terminal->id = channel.NextTerminalId();
    terminal->name = name;
    terminal->type = type;
    terminal->station = station;
    return static_cast<Terminal&>(channel.AddTerminal(std::move(terminal)));
}

void AddChannels(ChannelInfoManager& channels)
{
    auto network = std::make_unique<ChannelInfoEthernet>();
    network->id = 1;
    network->name = "以太网";
    network->adapter.ip = "127.0.0.1";
    auto& pump = AddTerminal<NodeInfoEthernet>(*network, "泵站", PlcType::Modbus, 3);
    pump.ip = "127.0.0.2";
    pump.port = 502;
    auto& oven = AddTerminal<NodeInfoEthernet>(*network, "烘箱", PlcType::OmronCj, 0);
    oven.ip = "127.0.0.3";
    oven.port = 9600;
    oven.protocol = IpProtocol::Udp;
    channels.AddChannel(std::move(network));

    auto serial = std::make_unique<ChannelInfoSerialPort>();
    serial->id = 2;
    serial->name = "串口 \"A\"";
    serial->adapter = {99, BaudFlag::Baud19200, ParityFlag::Odd, DataBitsFlag::Eight,
                       StopBitsFlag::Two};
    AddTerminal<NodeSerialPort>(*serial, "输送带", PlcType::Fatek, 7);
    channels.AddChannel(std::move(serial));
}

template <typename Record>
Record& Place(PlainSession& session, ElementTypeCode type, const QString& name, const Rect& rect)
{
    P_Element& element = session.Place(type, name);
    element.SetRect(rect);
    return RecordOf<Record>(element);
}

void AddTexts(PlainSession& session)
{
    auto& panel = Place<ElementInfo_Panel>(session, Panel, "", {10, 10, 790, 120});
    panel.visual.info.fillColor = {0xFFFFFAF0};
    panel.visual.info.borderColor = {0xFF808080};

    auto& label = Place<ElementInfo_Label>(session, Label, "标题", {20, 20, 300, 50});
    label.visual.info.text = {
        "温度 < 80\n& '正常'", {0xFF000080}, Font(14, true), TextAlign::Center};

    auto& number =
        Place<ElementInfo_EditNumeric>(session, EditNumeric, "Speed", {20, 70, 140, 110});
    number.visual.info.text = {"0", {0xFF000001}, Font(12), TextAlign::Right};
    number.visual.info.backColor = {0xEEFFFF};
    number.visual.info.borderColor = {0x404040};
    number.format = {DataTypeMask::DoubleWord, true, -10, 70000};
    number.address = At(u"1.1.R40001");
    number.level = 3;

    auto& text = Place<ElementInfo_EditString>(session, EditString, "Batch", {160, 70, 300, 110});
    text.visual.info.text = {"abc", {0xFF000002}, Font(11), TextAlign::Center};
    text.address = At(u"1.2.D100.10");
    text.level = 4;
    text.readOnly = true;
}

void AddButtons(PlainSession& session)
{
    auto& run =
        Place<ElementInfo_ButtonMaintain>(session, ButtonMaintain, "Run", {320, 40, 420, 76});
    run.visual.info.offText = {"停", {0xFF000003}, Font(10), TextAlign::Center};
    run.visual.info.onText = {"转", {0xFF000004}, Font(10), TextAlign::Center};
    run.address = At(u"1.1.C1");
    run.level = 5;

    auto& reset =
        Place<ElementInfo_ButtonSetValue>(session, ButtonSetValue, "Reset", {430, 30, 510, 90});
    reset.visual.info.text.text = "复位";
    reset.visual.info.picture = kNoPicture;
    reset.address = At(u"1.2.D110.15");
    reset.level = 6;
    reset.value = false;

    auto& jog =
        Place<ElementInfo_ButtonNormOC>(session, ButtonNormallyOpen, "Jog", {520, 30, 600, 90});
    jog.visual.info.fillColor = {0xFFC0FFC0};
    jog.address = At(u"2.1.M5");

    auto& stop =
        Place<ElementInfo_ButtonNormOC>(session, ButtonNormallyClosed, "Stop", {610, 30, 690, 90});
    stop.address = At(u"@D7.3");
    stop.level = 8;

    auto& lamp =
        Place<ElementInfo_ButtonMPicture>(session, ButtonMPicture, "Lamp", {710, 30, 774, 94});
    lamp.address = At(u"@sec_0.5");
    lamp.level = 2;
    lamp.readOnly = true;

    auto& next =
        Place<ElementInfo_ButtonGotoPage>(session, ButtonGotoPage, "Next", {690, 130, 790, 230});
    next.visual.info.picture = Image("button_gray_64.png");
    next.visual.info.pictureStyle = ButtonPictureStyle::Fill;
    next.level = 7;
    next.targetPage = "页面_1";
}

void AddPictures(PlainSession& session)
{
    auto& logo = Place<ElementInfo_Picture>(session, Picture, "Logo", {480, 130, 580, 230});
    logo.visual.info.picture = Image("button_green_64.png");
    logo.visual.info.mode = PictureMode::Tiled;

    auto& state =
        Place<ElementInfo_MultiPicture>(session, MultiPicture, "State", {585, 130, 685, 230});
    state.pictures = {{65535, kNoPicture}, {2, Image("button_green_64.png")}};
    state.mode = PictureMode::Centered;
    state.address = At(u"1.1.R40003");
}

void AddInstruments(PlainSession& session)
{
    auto& gauge = Place<ElementInfo_InstrBoard>(session, InstrBoard, "Gauge", {10, 130, 210, 330});
    InstrBoardInfo& dial = gauge.visual.info;
    dial.caption = "kPa";
    dial.minimum = -20;
    dial.maximum = 80;
    dial.startAngle = 210;
    dial.endAngle = 330;
    dial.majorTicks = 6;
    dial.minorTicks = 3;
    gauge.address = At(u"1.1.R40004");

    auto& tank = Place<ElementInfo_ProgBar>(session, ProgBar, "Tank", {220, 130, 300, 330});
    tank.visual.info.direction = BarDirection::Up;
    tank.visual.info.maximum = 500;
    tank.address = At(u"1.1.R40005");

    auto& scale = Place<ElementInfo_Scale>(session, Scale, "Ruler", {305, 120, 365, 340});
    scale.visual.info.direction = ScaleDirection::Right;
    scale.visual.info.maximum = 500;
    scale.visual.info.majorTicks = 6;

    auto& slider = Place<ElementInfo_SlideBar>(session, SlideBar, "Valve", {480, 260, 790, 310});
    slider.visual.info.minimum = -50;
    slider.address = At(u"@D20");
    slider.level = 1;
}

void AddAlarms(PlainSession& session)
{
    Place<ElementInfo_Alarm>(session, Alarm, "", {370, 180, 470, 280}).address = At(u"2.1.M100");
    Place<ElementInfo_AlarmList>(session, AlarmList, "Active", {10, 350, 395, 490});
    TableInfo& history =
        Place<ElementInfo_AlarmHistory>(session, AlarmHistory, "Past", {405, 350, 790, 490})
            .visual.info;
    history.headBackColor = {0xFFF0E0D0};
    history.itemTextColor = {0xFF000005};
}

} // namespace

void BuildSampleProject(PlainSession& session, const QString& folder)
{
    PlainProject& project = session.NewProject(folder + "sample.tpx");
    project.name = "一号线 &<试>";
    project.backgroundDataSet = {Block(u"1.1.R[40101~40102]", 2000),
                                 Block(u"2.1.M[100~115]", 1000)};
    project.script.steps.push_back(MakeRung("@sec_1_on", LdElementType::Function, "+ @D0 1 @D0"));

    GetUserManager().users = {{1, "班长", "a,b"}, {9, "操作员", ""}};
    GetUserManager().superPassword = "root";
    GetAlarmSettings() = {{{At(u"1.1.R40101"), {"过热", "", "压力 > 5"}}, {At(u"@D100"), {}}}, 250};
    AddChannels(GetChannelInfoManager());

    PlainPage& page = session.AddPage("首页");
    project.AddPageName("页面_1");
    page.SetBackColor({0xFFF0F0F0});
    page.GetDataSet() = {Block(u"1.1.R[40001~40010]", 300), Block(u"1.1.C[1~16]", 500),
                         Block(u"1.2.D[100~119]", 1000), Block(u"2.1.M[0~15]", 65535)};
    page.script.steps.push_back(MakeRung("1.1.C1", LdElementType::Function, "SetText 标题 运行"));
    AddTexts(session);
    AddButtons(session);
    AddPictures(session);
    AddInstruments(session);
    AddAlarms(session);
    GetControlManager().RefreshElements();
}

QString WriteSampleProject(const QString& folder)
{
    PlainSession session;
    BuildSampleProject(session, folder);
    EXPECT_TRUE(session.SaveProject() && session.SavePage());

    session.AddPage("页面_1");
    auto& back =
        Place<ElementInfo_ButtonGotoPage>(session, ButtonGotoPage, "Back", {10, 10, 90, 50});
    back.visual.info.picture = kNoPicture;
    back.targetPage = "首页";
    EXPECT_TRUE(session.SavePage());
    return session.Project().GetPath();
}

} // namespace tessaro
