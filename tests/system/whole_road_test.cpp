#include "tests/support/desktop/installation.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/events.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

const QString kMainTitle = u"工程1->首页 - Tessaro组态软件"_s;

constexpr Point kEditPlace{100, 100};
constexpr Point kSwitchPlace{100, 200};

/// A window of either program whose working area lies below its menus and toolbars.
struct Workplace {
    Point At(Point inArea) const { return {inArea.x, areaTop + inArea.y}; }

    /// The toolbar lies right above the area.
    Point Tool(int x) const { return At({x, -16}); }

    DesktopWindow window;
    int areaTop = 0;
};

/// Nothing is prepared but a PLC: the test knows both programs only by keyboard, mouse and screen.
class WholeRoad : public testing::Test {
protected:
    /// Waits for a window, and for its area to be painted.
    Workplace Enter(const QString& title, QColor areaColor) const
    {
        Workplace place{m_desktop.WaitForActiveWindow(title)};
        place.areaTop = m_desktop.WaitForBand(place.window, areaColor);
        return place;
    }

    Workplace EnterPage() const { return Enter(kMainTitle, QColor(0xF5F5F5)); }

    void Keys(const QString& title, const QString& keys) const
    {
        m_desktop.WaitForActiveWindow(title);
        m_desktop.PressKeys(keys.split(u' '));
    }

    void Answer(const QString& title, const QString& text) const
    {
        m_desktop.WaitForActiveWindow(title);
        m_desktop.Type(text);
        m_desktop.PressKeys({"Return"});
        m_desktop.WaitUntilGone(title);
    }

    void MakeProjectWithPlc() const
    {
        Keys("Tessaro组态软件", "alt+f Return");
        Answer("新建工程", '\t' + m_project.Path("plant.tpx"));
        Keys("设置通道参数", "Tab space");
        Answer("以太网通道", {});
        Keys("设置通道参数", "shift+Tab Down Tab space");
        Keys("网络通讯终端", "Tab End");
        Answer("网络通讯终端", u"\t\t\t127.0.0.1\t%1"_s.arg(m_plc.Port()));
        Keys("设置通道参数", "Escape");
    }

    void PollRegistersAndCoils() const
    {
        Keys(kMainTitle, "alt+p Down Down Down Return");
        Keys("当前页面数据", "Tab");
        for (const QString start : {"R40001", "C1"}) {
            Keys("当前页面数据", "space");
            Answer("数据块属性编辑", u"1.1\t\t%1\t\t2\t300"_s.arg(start));
        }
        Keys("当前页面数据", "Escape");
    }

    void PlaceElement(int toolX, Point at, const QString& dialog, const QString& typed) const
    {
        const Workplace page = EnterPage();
        m_desktop.Click(page.window, page.Tool(toolX));
        m_desktop.Click(page.window, page.At(at));
        m_desktop.DoubleClick(page.window, page.At({at.x + 30, at.y + 15}));
        Answer(dialog, typed);
    }

    void DrawStep() const
    {
        constexpr int kContactTool = 129;
        constexpr int kCoilTool = 261;
        const QString title = "当前页面脚本";

        Keys(kMainTitle, "alt+p Down Down Down Down Return");
        const Workplace script = Enter(title, QColor(0xF6F6F6));
        m_desktop.Click(script.window, script.Tool(kContactTool));
        m_desktop.Click(script.window, script.At({130, 20}));
        Answer("条件编辑", "1.1.C1");
        m_desktop.WaitForActiveWindow(title);
        m_desktop.Click(script.window, script.Tool(kCoilTool));
        m_desktop.Click(script.window, script.At({270, 20}));
        Answer("线圈参数", "1.1.C2");
        Keys(title, "alt+F4");
    }

    void Engineer() const
    {
        constexpr int kNumericEditTool = 234;
        constexpr int kSwitchTool = 284;

        QFile::copy(SourceDir() + "resources/Config.ini", m_installation.Path("Config.ini"));
        const auto editor = m_desktop.Start(m_installation.Path("Tessaro"));
        MakeProjectWithPlc();
        PollRegistersAndCoils();
        PlaceElement(kNumericEditTool, kEditPlace, "编辑数字框属性",
                     QString(8, '\t') + "1.1.R40002");
        PlaceElement(kSwitchTool, kSwitchPlace, "交替按钮属性", QString(8, '\t') + "1.1.C1");
        DrawStep();

        Keys(kMainTitle, "alt+p Up Return");
        Answer("提示", {});
        Keys(kMainTitle, "alt+f x");
        EXPECT_EQ(editor->WaitForExit(), EXIT_SUCCESS);
        m_desktop.WaitUntilGone(kMainTitle);
    }

    ModbusServer m_plc{Wire::Tcp};
    Installation m_installation;
    ScratchFolder m_project;
    VirtualDesktop m_desktop;
};

TEST_F(WholeRoad, FromAnEmptyEditorToARunningMachine)
{
    Engineer();
    ASSERT_FALSE(HasFailure());

    const auto runner = m_desktop.Start(m_installation.Path("Runner"));
    const Workplace page = EnterPage();
    const auto editBox = [&] {
        const Point corner = page.At(kEditPlace);
        return m_desktop.Capture(page.window).copy(corner.x, corner.y, 80, 26);
    };

    const QImage showingZero = editBox();
    m_plc.Set(kRegisters, 1, 12345);
    EXPECT_TRUE(WaitUntil([&] { return editBox() != showingZero; }));
    m_plc.Set(kRegisters, 1, 0);
    EXPECT_TRUE(WaitUntil([&] { return editBox() == showingZero; }));

    // The switch writes the first coil, and the step passes that on to the second.
    m_desktop.Click(page.window, page.At({kSwitchPlace.x + 30, kSwitchPlace.y + 15}));
    EXPECT_TRUE(WaitUntil([&] { return m_plc.Get(kCoils, 0) == 1 && m_plc.Get(kCoils, 1) == 1; }));
    EXPECT_EQ(runner->Terminate(), EXIT_SUCCESS);
}

} // namespace
} // namespace tessaro
