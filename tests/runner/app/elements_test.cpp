#include "common/visuals/pictures_manager.h"
#include "tests/runner/app/running_project.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/events.h"
#include "tests/support/peers/modbus_server.h"

namespace tessaro::runner {
namespace {

using testing::ElementsAre;

constexpr Rect kPlace{100, 100, 300, 140};
constexpr QPoint kInside{200, 120};
const QString kTooFewRights = u"用户权限不足，不能进行此操作，请重新登录。"_s;

/// Twenty pixels high, one below the other.
Rect Row(int index)
{
    return Rect::At({10, 10 + 20 * index}, {100, 20});
}

QPoint InRow(int index)
{
    return {50, 20 + 20 * index};
}

int Picture(const char* name)
{
    return GetPicturesManager().LookupPictureIndex(name);
}

class Elements : public RunningProject {
protected:
    void GiveFocusAway()
    {
        m_other.show();
        m_other.activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return !m_view.hasFocus(); }));
    }

    QWidget m_other;
};

TEST_F(Elements, NumericEditsShowTheSameBitsByTheirType)
{
    using enum DataTypeMask;
    const std::pair<DataTypeMask, QString> cases[] = {{Word, "-1"},
                                                      {UnsignedWord, "65535"},
                                                      {DoubleWord, "-2"},
                                                      {UnsignedDoubleWord, "4294967294"}};
    for (int i = 0; const auto& [type, text] : cases)
        m_page.Add<ElementInfo_EditNumeric>(Row(i++), u"@D0").format.type = type;
    Start();

    SetWord(0, 0xFFFF);
    SetWord(1, 0xFFFE);
    Frame();
    for (int i = 0; const auto& [type, text] : cases)
        EXPECT_EQ(Shown<ElementInfo_EditNumeric>(i++).visual.info.text.text, text);
}

TEST_F(Elements, NumericEditWritesWhatWasConfirmedAndNothingElse)
{
    m_page.Add<ElementInfo_EditNumeric>(kPlace, u"@D3");
    Start();

    DriveDialog([this] { Click(kInside); },
                [](DialogDriver& dialog) {
                    dialog.Type(u"输入数据", u"-2");
                    dialog.Press(Qt::Key_Return);
                });
    EXPECT_EQ(Word(3), 0xFFFE);

    DriveDialog([this] { Click(kInside); },
                [](DialogDriver& dialog) {
                    dialog.Type(u"输入数据", u"7");
                    dialog.Click(u"取消");
                });
    EXPECT_EQ(Word(3), 0xFFFE);
}

TEST_F(Elements, TextGoesToThePlcAndBackAndAnEmptyOneClearsIt)
{
    ModbusServer plc(Wire::Tcp);
    plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
    m_page.Poll(u"1.1.R[40001~40004]");
    m_page.Add<ElementInfo_EditString>(kPlace, u"1.1.R40001.6");
    plc.Set(kRegisters, 3, 0x4142); // just behind the text
    Start();

    const std::pair<QString, std::array<int, 4>> cases[] = {
        {u"水泵"_s, {0xE6B0, 0xB4E6, 0xB3B5, 0x4142}},
        {"abc", {0x6162, 0x6300, 0, 0x4142}},
        {"", {0, 0, 0, 0x4142}},
    };
    for (const auto& [text, registers] : cases) {
        DriveDialog([this] { Click(kInside); },
                    [&](DialogDriver& dialog) {
                        dialog.Type(u"输入数据", text);
                        dialog.Click(u"确定");
                    });
        EXPECT_TRUE(WaitUntil([&] {
            Frame();
            return Shown<ElementInfo_EditString>(0).visual.info.text.text == text;
        }));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(plc.Get(kRegisters, i), registers[i]);
    }
}

TEST_F(Elements, GaugeAndBarsRestAtTheEndsOfTheirRange)
{
    m_page.Add<ElementInfo_InstrBoard>(Row(0), u"@D0").visual.info.minimum = -20;
    m_page.Add<ElementInfo_ProgBar>(Row(1), u"@D0").visual.info.minimum = -20;
    m_page.Add<ElementInfo_SlideBar>(Row(2), u"@D0").visual.info.minimum = -20;
    Start();

    for (const auto& [value, shown] : {std::pair{-5, -5}, {101, 100}, {-21, -20}}) {
        SetWord(0, value);
        Frame();
        EXPECT_EQ(Shown<ElementInfo_InstrBoard>(0).visual.info.value, shown);
        EXPECT_EQ(Shown<ElementInfo_ProgBar>(1).visual.info.value, shown);
        EXPECT_EQ(Shown<ElementInfo_SlideBar>(2).visual.info.value, shown);
    }
}

TEST_F(Elements, ValueWithoutAPictureLeavesTheLastOne)
{
    const int gray = Picture("button_gray_64.png");
    const int green = Picture("button_green_64.png");
    m_page.Add<ElementInfo_MultiPicture>(kPlace, u"@D0").pictures = {{3, gray}, {40000, green}};
    Start();

    for (const auto& [value, picture] : {std::pair{0, gray}, {40000, green}, {4, green}}) {
        SetWord(0, value);
        Frame();
        EXPECT_EQ(Shown<ElementInfo_MultiPicture>(0).visual.info.picture, picture) << value;
    }
}

TEST_F(Elements, SwitchesWriteTheOppositeOfWhatTheyShow)
{
    m_page.Add<ElementInfo_ButtonMaintain>(Row(0), u"@D0.3");
    m_page.Add<ElementInfo_ButtonMPicture>(Row(1), u"@D0.3");
    Start();
    const auto knobInNextFrames = [this] {
        std::array<int, 3> positions{};
        for (int& position : positions) {
            Frame();
            position = Shown<ElementInfo_ButtonMaintain>(0).visual.knobPosition;
        }
        return positions;
    };
    const int& picture = Shown<ElementInfo_ButtonMPicture>(1).visual.info.picture;

    Click(InRow(0));
    EXPECT_TRUE(Bit(u"@D0.3"));
    EXPECT_THAT(knobInNextFrames(), ElementsAre(90, 100, 100));
    EXPECT_EQ(picture, Picture("button_green_64.png"));

    Click(InRow(1));
    EXPECT_FALSE(Bit(u"@D0.3"));
    EXPECT_THAT(knobInNextFrames(), ElementsAre(10, 0, 0));
    EXPECT_EQ(picture, Picture("button_gray_64.png"));

    QTest::mouseDClick(&m_view, Qt::LeftButton, {}, InRow(0)); // only the second half of one
    QTest::mouseClick(&m_view, Qt::RightButton, {}, InRow(0));
    EXPECT_FALSE(Bit(u"@D0.3"));
}

TEST_F(Elements, PushButtonsWriteOnPressAndMomentaryOnesOnRelease)
{
    m_page.Add<ElementInfo_ButtonSetValue>(Row(0), u"@D0.0");
    m_page.Add<ElementInfo_ButtonSetValue>(Row(1), u"@D0.0").value = false;
    m_page.Add<ElementInfo_ButtonNormOC>(Row(2), u"@D0.0");
    m_page.Add<ElementInfo_ButtonNormOC>(Row(3), u"@D0.0").normallyOpen = false;
    Start();

    const std::pair<bool, bool> expected[] = {
        {true, true}, {false, false}, {true, false}, {false, true}};
    for (int row = 0; const auto& [pressed, released] : expected) {
        SetWord(0, pressed ? 0 : 0xFFFF);
        Press(InRow(row));
        EXPECT_EQ(Bit(u"@D0.0"), pressed) << row;
        Release({500, 400}); // off the button
        EXPECT_EQ(Bit(u"@D0.0"), released) << row;
        ++row;
    }
}

TEST_F(Elements, HeldButtonLetsGoWhenTheWindowLosesTheMouse)
{
    m_page.Add<ElementInfo_ButtonNormOC>(kPlace, u"@D0.0");
    Start();

    Press(kInside);
    EXPECT_TRUE(Shown<ElementInfo_ButtonNormOC>(0).visual.pressed);
    GiveFocusAway();
    EXPECT_FALSE(Bit(u"@D0.0"));
    EXPECT_FALSE(Shown<ElementInfo_ButtonNormOC>(0).visual.pressed);

    SetWord(0, 0xFFFF);
    Release(kInside);
    EXPECT_TRUE(Bit(u"@D0.0")) << "the release value is written once";
}

TEST_F(Elements, NobodyBelowAnElementsLevelOperatesIt)
{
    m_draft.AddPage(u"其他"_s);
    m_page.Add<ElementInfo_ButtonNormOC>(Row(0), u"@D0.0").level = 3;
    m_page.Add<ElementInfo_ButtonSetValue>(Row(1), u"@D0.1").level = 3;
    m_page.Add<ElementInfo_ButtonMaintain>(Row(2), u"@D0.2").level = 3;
    m_page.Add<ElementInfo_ButtonMPicture>(Row(3), u"@D0.3").level = 3;
    m_page.Add<ElementInfo_SlideBar>(Row(4), u"@D0").level = 3;
    m_page.Add<ElementInfo_EditNumeric>(Row(5), u"@D0").level = 3;
    m_page.Add<ElementInfo_EditString>(Row(6), u"@D0.2").level = 3;
    auto& goTo = m_page.Add<ElementInfo_ButtonGotoPage>(Row(7));
    goTo.level = 3;
    goTo.targetPage = u"其他"_s;
    Start();

    GetUserManager().currentUser.level = 4;
    for (int row = 0; row < 8; ++row) {
        Press(InRow(row));
        EXPECT_FALSE(Shown<ElementInfo_ButtonNormOC>(0).visual.pressed);
        EXPECT_FALSE(Shown<ElementInfo_ButtonSetValue>(1).visual.pressed);
        EXPECT_EQ(Word(0), 0) << row;
        Release(InRow(row));
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(kTooFewRights)) << row;
        EXPECT_EQ(Word(0), 0) << row;
    }
    EXPECT_EQ(GetShownPage()->GetName(), u"首页"_s);

    GetUserManager().currentUser.level = 3;
    Click(InRow(1));
    EXPECT_TRUE(Bit(u"@D0.1"));
}

TEST_F(Elements, ReadOnlyInvalidAndHiddenElementsWriteNothing)
{
    auto& readOnly = m_page.Add<ElementInfo_ButtonMaintain>(Row(0), u"@D0.0");
    readOnly.readOnly = true;
    readOnly.level = 1;
    m_page.Add<ElementInfo_SlideBar>(Row(1), u"@D0").visual.info.minimum = 100;
    m_page.Add<ElementInfo_ButtonSetValue>(Row(2), u"@D0.0");
    Start();
    GetControlManager().Elements()[2]->SetShown(false);

    for (int row = 0; row < 3; ++row)
        Click(InRow(row));
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(u"此控件设置为只读属性，不能编辑。"_s));
    EXPECT_EQ(Word(0), 0);

    const QColor mark = GetCanvas().Pixels().pixelColor(Row(1).right - 13, Row(1).top + 8);
    EXPECT_GT(mark.red(), mark.green() + 80) << "the red disc of the invalid element";
}

TEST_F(Elements, SlideBarWritesWhereItsThumbIsLetGo)
{
    SlideBarInfo& across = m_page.Add<ElementInfo_SlideBar>(kPlace, u"@D0").visual.info;
    across.minimum = -20;
    across.maximum = 80;
    m_page.Add<ElementInfo_SlideBar>({400, 100, 440, 300}, u"@D0").visual.info.direction =
        BarDirection::Up;
    Start();

    constexpr int kUntouched = 7;
    const struct {
        QPoint press, release;
        int written;
    } cases[] = {
        {kInside, {200, 400}, 30},    {kInside, {20, 120}, 0x10000 - 20},
        {{100, 111}, {600, 120}, 80}, {{200, 110}, kInside, kUntouched}, // just off the track
        {{420, 290}, {10, 150}, 75},  {{429, 200}, {420, 150}, kUntouched},
    };
    for (const auto& [press, release, written] : cases) {
        SetWord(0, kUntouched);
        Press(press);
        DragTo(release);
        EXPECT_EQ(Word(0), kUntouched);
        Release(release);
        EXPECT_EQ(Word(0), written) << press.x() << ',' << press.y();
    }
}

TEST_F(Elements, ThumbGoesBackWhenThePlcDoesNotTakeItsValue)
{
    ModbusServer plc(Wire::Tcp);
    plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
    plc.Set(kRegisters, 0, 10);
    m_page.Poll(u"1.1.R[40001~40001]");
    m_page.Add<ElementInfo_SlideBar>(kPlace, u"1.1.R40001");
    Start();
    const auto showsThePlcsValue = [this] {
        Frame();
        return Shown<ElementInfo_SlideBar>(0).visual.info.value == 10;
    };
    ASSERT_TRUE(WaitUntil(showsThePlcsValue));

    plc.SwitchOff();
    Click(kInside);
    EXPECT_FALSE(showsThePlcsValue());
    EXPECT_TRUE(WaitUntil(showsThePlcsValue));
}

TEST_F(Elements, DraggedThumbStaysWithThePointerAndGoesBackIfTheMouseIsLost)
{
    m_page.Add<ElementInfo_SlideBar>(kPlace, u"@D0");
    SetWord(0, 10);
    Start();
    const std::int16_t& shown = Shown<ElementInfo_SlideBar>(0).visual.info.value;

    Press(kInside);
    DragTo({250, 120});
    SetWord(1, 1);
    Frame();
    EXPECT_EQ(shown, 75);

    GiveFocusAway();
    Release({250, 120});
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(Word(0), 10);
}

} // namespace
} // namespace tessaro::runner
