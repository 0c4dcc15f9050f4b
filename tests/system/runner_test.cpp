#include "tests/support/desktop/installation.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/events.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/peers/paced_line.h"
#include "tests/support/project_draft.h"
#include "tests/support/testing.h"

#include <QStringDecoder>

#include <csignal>
#include <functional>

namespace tessaro {
namespace {

const QString kMainTitle = u"试验->首页 - Tessaro组态软件"_s;
const QString kWarningTitle = u"提示"_s;
const QString kSystemMessageTitle = u"系统消息"_s;

constexpr Color kPageColor = Color::FromRgb(10, 20, 30);
constexpr Color kBarColor = Color::FromRgb(200, 100, 0);

constexpr Rect kUpperPlace{20, 20, 220, 60};
constexpr Rect kLowerPlace{20, 100, 220, 140};
constexpr Point kUpper{120, 40};
constexpr Point kLower{120, 120};

/// The real program on a screen of its own, with libmodbus for its PLC.
class RunnerProgram : public testing::Test {
protected:
    RunnerProgram()
    {
        m_plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
        m_page.SetBackColor(kPageColor);
        m_page.Poll(u"1.1.C[1~8]");
        m_page.Poll(u"1.1.R[40001~40004]");
    }

    // Whatever a test leaves open, the program must end cleanly; with the sanitizers, the exit
    // code also tells that it touched nothing freed.
    void TearDown() override { EXPECT_EQ(m_runner->Terminate(), m_exitCode); }

    void Launch() { m_runner = m_desktop.Start(m_folder.Path("Runner")); }

    void LaunchAndWaitForPage()
    {
        Launch();
        m_window = m_desktop.WaitForActiveWindow(kMainTitle);
        m_pageTop = m_desktop.WaitForBand(m_window, kPageColor.Opaque());
    }

    void Start()
    {
        m_draft.Save();
        LaunchAndWaitForPage();
    }

    Point InWindow(Point onPage) const { return {onPage.x, onPage.y + m_pageTop}; }
    void Click(Point onPage) const { m_desktop.Click(m_window, InWindow(onPage)); }

    QImage Capture(const Rect& onPage) const
    {
        return m_desktop.Capture(m_window).copy(onPage.left, onPage.top + m_pageTop, onPage.Width(),
                                                onPage.Height());
    }

    bool BecomesColored(Point onPage, Color color) const
    {
        return WaitUntil([&] {
            return Capture(Rect::At(onPage, {1, 1})).pixelColor(0, 0) == color.Opaque();
        });
    }

    bool Becomes(char area, int address, int value)
    {
        return WaitUntil([&] { return m_plc.Get(area, address) == value; });
    }

    /// Types into a dialog, confirms it, and waits for the main window to be back.
    void Answer(const QString& title, const QString& text = {}) const
    {
        m_desktop.WaitForActiveWindow(title);
        m_desktop.Type(text);
        m_desktop.PressKeys({"Return"});
        m_desktop.WaitUntilGone(title);
        m_desktop.WaitForActiveWindow(kMainTitle);
    }

    /// Nothing shows that it is done but the menu, which would take a click while it is open.
    void LogOut() const
    {
        m_desktop.PressKeys({"alt+s"});
        EXPECT_TRUE(WaitUntil([this] { return m_desktop.CountWindows("Runner") == 2; }));
        m_desktop.PressKeys({"Down", "Down", "Return"});
        EXPECT_TRUE(WaitUntil([this] { return m_desktop.CountWindows("Runner") == 1; }));
    }

    void AddBar(PageDraft& page, QStringView address)
    {
        page.Add<ElementInfo_ProgBar>(kUpperPlace, address).visual.info.barColor = kBarColor;
    }

    ModbusServer m_plc{Wire::Tcp};
    Installation m_folder;
    ProjectDraft m_draft{m_folder.Path("project/")};
    PageDraft& m_page = m_draft.AddPage(u"首页"_s);
    VirtualDesktop m_desktop;
    std::unique_ptr<ChildProcess> m_runner;
    DesktopWindow m_window;
    int m_pageTop = 0; ///< below the menu bar
    int m_exitCode = EXIT_SUCCESS;
};

TEST_F(RunnerProgram, RegistersReachThePixelsAndClicksThePlc)
{
    AddBar(m_page, u"1.1.R40002");
    m_page.Add<ElementInfo_ButtonNormOC>(kLowerPlace, u"1.1.C3");
    m_page.Add<ElementInfo_EditNumeric>({300, 20, 400, 60}, u"1.1.R40002");
    Start();

    m_plc.Set(kRegisters, 1, 60);
    EXPECT_TRUE(BecomesColored(kUpper, kBarColor));

    Click({350, 40});
    Answer(u"输入数据"_s, "40");
    EXPECT_TRUE(Becomes(kRegisters, 1, 40));
    EXPECT_TRUE(BecomesColored(kUpper, ProgBarInfo().backColor));

    m_desktop.Press(m_window, InWindow(kLower));
    EXPECT_TRUE(Becomes(kCoils, 2, 1));
    m_desktop.Release();
    EXPECT_TRUE(Becomes(kCoils, 2, 0));

    // The test ends with the signal arriving in the middle of an element's press.
    Click({350, 40});
    m_desktop.WaitForActiveWindow(u"输入数据"_s);
}

// Puts a drawing's contacts a, b, c, d on the coils 1 to 4 of the PLC, and its coils from `coil`
// on.
LdStep OnThePlc(const LadderDrawing& drawing, int coil)
{
    LdStep step = DrawStep(drawing);
    for (const auto& element : step.elements) {
        const int bit = element->GetExpression().section('.', 1).toInt();
        if (element->IsContact())
            element->SetExpression(u"1.1.C%1"_s.arg(bit + 1));
        else if (element->GetType() == LdElementType::Coil)
            element->SetExpression(u"1.1.C%1"_s.arg(coil + bit));
    }
    return step;
}

TEST_F(RunnerProgram, RunsStepsWhoseContactsRingAroundWiredPoints)
{
    // C5 = a or d and (b or a and c); C6 = a or c and d; C7 = d or a and b.
    m_page.script.steps.push_back(OnThePlc({" a|- - - -|0", "   c -|d -", " b - -"}, 5));
    m_page.script.steps.push_back(OnThePlc({" a|- -|0", "   b|c", " d - 1"}, 6));
    Start();

    m_plc.Set(kCoils, 1, 1);
    m_plc.Set(kCoils, 3, 1);
    EXPECT_TRUE(Becomes(kCoils, 4, 1));
    EXPECT_TRUE(Becomes(kCoils, 6, 1));
    EXPECT_EQ(m_plc.Get(kCoils, 5), 0);
    m_plc.Set(kCoils, 2, 1);
    EXPECT_TRUE(Becomes(kCoils, 5, 1));
    m_plc.Set(kCoils, 3, 0);
    EXPECT_TRUE(Becomes(kCoils, 4, 0));
    EXPECT_TRUE(Becomes(kCoils, 5, 0));
}

// What a Modbus TCP request does, and at which address.
struct Access {
    bool write = false;
    int address = 0;
    bool operator==(const Access&) const = default;
};

Access AccessOf(const PeerRequest& request)
{
    constexpr int kFunctionCode = 7; // after the header
    const auto byte = [&](int at) { return static_cast<std::uint8_t>(request.bytes.at(at)); };
    return {.write = QByteArray("\x05\x06\x0f\x10", 4).contains(request.bytes.at(kFunctionCode)),
            .address = byte(kFunctionCode + 1) << 8 | byte(kFunctionCode + 2)};
}

LdStep Rung(const char* condition, LdElementType type, const char* output)
{
    return MakeRung(QString::fromUtf8(condition), type, QString::fromUtf8(output));
}

// A falling edge inside a ring of junctions, whose power comes through the closed contact a in
// every scan: its coil C5 must never come on. Steps count the scans into R40003.
TEST_F(RunnerProgram, AnEdgeInARingOfJunctionsFiresOnlyWhenItsPowerChanges)
{
    m_page.script.steps.push_back(OnThePlc({" - A|- -| ", "     a|v 0", " - a -"}, 5));
    m_page.script.steps.push_back(MakeRung(u"1"_s, LdElementType::Function, u"+ @D2 1 @D2"_s));
    m_page.script.steps.push_back(
        MakeRung(u"1"_s, LdElementType::Function, u"Move @D2 1.1.R40003"_s));
    m_plc.Set(kCoils, 0, 1);
    Start();

    EXPECT_TRUE(WaitUntil([&] { return m_plc.Get(kRegisters, 2) >= 10; }));
    for (const PeerRequest& request : m_plc.Requests()) {
        if (AccessOf(request) == Access{.write = true, .address = 4}) {
            EXPECT_EQ(request.bytes.at(10), 0) << request.bytes.toHex(' ').toStdString();
        }
    }
    EXPECT_EQ(m_plc.Get(kCoils, 4), 0);
}

TEST_F(RunnerProgram, StepsWaitForTheFirstReply)
{
    using enum LdElementType;
    m_page.script.steps.push_back(Rung("1", Function, "Move 1.1.R40001 1.1.R40012"));
    m_page.script.steps.push_back(Rung("1.1.C1", Coil, "1.1.C5"));
    LdStep& rising = m_page.script.steps.emplace_back();
    PlaceLdElement(rising, 0, 0, MakeLdElement(ACondition, u"1.1.C1"_s));
    PlaceLdElement(rising, 1, 0, MakeLdElement(PositiveEdge));
    PlaceLdElement(rising, 2, 0, MakeLdElement(Function, u"SetCoil 1.1.C6"_s));
    m_page.script.steps.push_back(Rung("1", Function, "Move 5 1.1.R40021"));
    m_page.Poll(u"1.1.R[40012~40021]");
    m_plc.Set(kRegisters, 0, 7);
    m_plc.Set(kCoils, 0, 1);
    m_plc.Set(kCoils, 4, 1);

    // The first read goes unanswered until the terminal gives up on it after 2 s and asks again;
    // meanwhile the step on a constant has written.
    m_plc.HoldReplies(true);
    Start();
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::count(m_plc.Requests(), Access{.address = 0}, AccessOf) >= 2
            && m_plc.Get(kRegisters, 20) == 5;
    }));
    const auto answered = std::chrono::steady_clock::now();
    m_plc.HoldReplies(false);
    EXPECT_TRUE(Becomes(kRegisters, 11, 7));
    for (const PeerRequest& request : m_plc.Requests()) {
        if (request.time < answered && AccessOf(request).write) {
            EXPECT_EQ(AccessOf(request).address, 20) << request.bytes.toHex(' ').toStdString();
        }
    }
    EXPECT_EQ(m_plc.Get(kCoils, 4), 1);
    EXPECT_EQ(m_plc.Get(kCoils, 5), 0) << "the first value read is no rising edge";
    m_plc.Set(kCoils, 0, 0);
    EXPECT_TRUE(Becomes(kCoils, 4, 0));
    EXPECT_EQ(m_plc.Get(kCoils, 5), 0);
    m_plc.Set(kCoils, 0, 1);
    EXPECT_TRUE(Becomes(kCoils, 5, 1));
}

TEST_F(RunnerProgram, StepsOfANewPageWaitForItsFirstReply)
{
    using enum LdElementType;
    constexpr Color kOtherColor = Color::FromRgb(30, 20, 10);
    m_page.Add<ElementInfo_ButtonGotoPage>(kLowerPlace).targetPage = u"其他"_s;
    // The new page reads only ranges that nothing polled before it.
    PageDraft& other = m_draft.AddPage(u"其他"_s);
    other.SetBackColor(kOtherColor);
    other.Poll(u"1.1.C[101~108]");
    other.Poll(u"1.1.R[40101~40112]");
    other.script.steps.push_back(Rung("1", Function, "Move 1.1.R40101 1.1.R40112"));
    other.script.steps.push_back(Rung("1.1.C101", Coil, "1.1.C105"));
    m_plc.Set(kRegisters, 100, 7);
    m_plc.Set(kCoils, 100, 1);
    m_plc.Set(kCoils, 104, 1);
    Start();

    // Unheld, the new page's first reply would come before its first scan, so it is held from
    // before the switch on: the old page's last read, which may still be out, goes unanswered too.
    m_plc.HoldReplies(true);
    const auto held = std::chrono::steady_clock::now();
    Click(kLower);
    EXPECT_TRUE(BecomesColored(kUpper, kOtherColor));
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::count(m_plc.Requests(), Access{.address = 100}, AccessOf) >= 2;
    }));
    const auto answered = std::chrono::steady_clock::now();
    m_plc.HoldReplies(false);
    EXPECT_TRUE(Becomes(kRegisters, 111, 7));
    for (const PeerRequest& request : m_plc.Requests()) {
        if (request.time > held && request.time < answered) {
            EXPECT_FALSE(AccessOf(request).write) << request.bytes.toHex(' ').toStdString();
        }
    }
    EXPECT_EQ(m_plc.Get(kCoils, 104), 1);
}

TEST_F(RunnerProgram, StepsOnATerminalThatDidNotOpenNeverAct)
{
    using enum LdElementType;
    // Terminal 2 of the channel is a port that refuses the connection, so it is not opened.
    ModbusServer away{Wire::Tcp};
    away.SwitchOff();
    ChannelInfo& channel = *GetChannelInfoManager().FindChannel(1);
    auto terminal = std::make_unique<NodeInfoEthernet>(
        static_cast<const NodeInfoEthernet&>(*channel.GetTerminals().front()));
    terminal->id = 2;
    terminal->name = u"终端2"_s;
    terminal->port = away.Port();
    channel.AddTerminal(std::move(terminal));
    m_page.Poll(u"1.2.C[1~8]");
    m_page.Poll(u"1.2.R[40001~40004]");
    m_page.Poll(u"1.1.R[40012~40021]");
    m_page.script.steps.push_back(Rung("1.2.C1", Coil, "1.1.C5"));
    m_page.script.steps.push_back(Rung("1", Function, "Move 1.2.R40001 1.1.R40012"));
    LdStep& closed = m_page.script.steps.emplace_back();
    PlaceLdElement(closed, 0, 0, MakeLdElement(BCondition, u"1.2.C1"_s));
    PlaceLdElement(closed, 1, 0, MakeLdElement(Coil, u"1.1.C6"_s));
    m_page.script.steps.push_back(Rung("1.1.C1", Coil, "1.1.C7"));
    m_page.script.steps.push_back(Rung("1", Function, "Move 5 @D3"));
    m_page.script.steps.push_back(Rung("@D3 == 5", Function, "Move @D3 1.1.R40021"));
    m_page.script.steps.push_back(Rung("1", Function, "Move @year 1.1.R40020"));
    m_plc.Set(kCoils, 4, 1);
    m_plc.Set(kRegisters, 11, 9);
    m_plc.Set(kCoils, 0, 1);
    m_draft.Save();
    Launch();

    m_desktop.WaitForActiveWindow(u"错误提示"_s);
    m_desktop.PressKeys({"Return"});
    m_desktop.WaitUntilGone(u"错误提示"_s);
    m_window = m_desktop.WaitForActiveWindow(kMainTitle);
    EXPECT_TRUE(Becomes(kCoils, 6, 1));
    EXPECT_TRUE(Becomes(kRegisters, 20, 5));
    EXPECT_TRUE(Becomes(kRegisters, 19, QDate::currentDate().year()));
    m_plc.Set(kCoils, 0, 0);
    EXPECT_TRUE(Becomes(kCoils, 6, 0));
    for (const PeerRequest& request : m_plc.Requests()) {
        if (AccessOf(request).write) {
            EXPECT_THAT(AccessOf(request).address, testing::AnyOf(6, 19, 20))
                << request.bytes.toHex(' ').toStdString();
        }
    }
    EXPECT_EQ(m_plc.Get(kCoils, 4), 1);
    EXPECT_EQ(m_plc.Get(kCoils, 5), 0);
    EXPECT_EQ(m_plc.Get(kRegisters, 11), 9);
    EXPECT_EQ(away.RequestCount(), 0);
}

// A Modbus RTU PLC on channel 2 sends every reply twice, the copy 40 ms after it. A step copies
// the second range's first register to the PLC of channel 1, so a copy taken for the second range's
// reply would show there as the first range's value. The replies are long, so the silence that
// must follow each (50 ms, and the reply's 89 ms on the line) outlasts its copy by 78 ms even when
// a busy machine sends that 20 ms late.
TEST_F(RunnerProgram, ARepeatedReplyOnASerialLineReachesNoOtherRange)
{
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    ModbusServer serial{Wire::Serial};
    serial.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
    serial.PlugIn(2, m_folder.Path());
    serial.Set(kRegisters, 0, 1000);
    serial.Set(kRegisters, 100, 2000);
    m_page.Poll(u"2.1.R[40001~40040]");
    m_page.Poll(u"2.1.R[40101~40140]");
    m_page.Poll(u"1.1.R[40012~40012]");
    m_page.script.steps.push_back(Rung("1", LdElementType::Function, "Move 2.1.R40101 1.1.R40012"));

    // A copy that the line is too slow to send in time is left out. The time runs from before the
    // reply, so a reply sent late brings its copy nearer, never further.
    serial.HoldReplies(true);
    std::atomic<int> copies = 0;
    const std::jthread line([&](const std::stop_token& stop) {
        for (int answered = 0; !stop.stop_requested();) {
            if (serial.RequestCount() == answered) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            const QByteArray reply = serial.Requests()[answered++].reply;
            const Clock::time_point sent = Clock::now();
            serial.Send(reply);
            std::this_thread::sleep_until(sent + 40ms);
            if (Clock::now() - sent < 60ms) {
                serial.Send(reply);
                ++copies;
            }
        }
    });
    Start();
    EXPECT_TRUE(WaitUntil([&] { return copies >= 20 && m_plc.Get(kRegisters, 11) == 2000; }));
    for (const PeerRequest& request : m_plc.Requests()) {
        if (AccessOf(request).write) {
            EXPECT_EQ(request.bytes.right(2).toHex().toInt(nullptr, 16), 2000)
                << request.bytes.toHex(' ').toStdString();
        }
    }
}

// A Modbus RTU PLC on channel 2, behind a line at 9600 baud, 8N1, that answers 5 ms after each
// request, for ten ranges of five registers: a new one for each try.
struct PacedPlc {
    static constexpr int kRanges = 10;

    explicit PacedPlc(const QString& programDir)
    {
        plc.PlugIn(2, programDir);
        for (int range = 0; range < kRanges; ++range)
            plc.Set(kRegisters, 10 * range, 1000 + range);
    }

    ModbusServer plc{Wire::Serial};
    PacedLine line{plc, 9600, std::chrono::milliseconds(5)};
};

// Once the line has earned it, only the gap between frames, 3.65 ms, follows each reply before the
// next request, not the long silence of 50 ms and the reply's 15.6 ms; load can only lengthen
// either. Once the PLC sends each reply again 20 ms after it, a copy taken for another range's
// reply would show on the PLC of channel 1, to which steps copy the first register of every range.
// One copy may be taken where the PLC's next reply comes late, as a busy machine can make it, but
// none after it: that reply then comes too soon or out of turn, and the gap is gone.
//
// Both rest on the line model keeping the line's time: starved of the processor, it hands frames
// over late and in bunches, and what Runner makes of them tells nothing. Once the gap is lost, a
// copy would have to come 30 ms late to be heard after the next request at all, so a try in which
// the model handed a frame over more than 20 ms late is made again in a fresh Runner, and the test
// fails when no try could judge.
TEST_F(RunnerProgram, AHealthySerialLineIsReadAtItsPaceAndOneThatRepeatsShowsNoOtherRangesValue)
{
    using namespace std::chrono_literals;
    using Clock = PacedLine::Clock;
    constexpr int kRanges = PacedPlc::kRanges;
    constexpr auto kKeepsTime = 20ms;
    constexpr int kTries = 3;
    std::optional<PacedPlc> serial(std::in_place, m_folder.Path());
    auto& channel = static_cast<ChannelInfoSerialPort&>(
        serial->plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus));
    channel.adapter.parity = ParityFlag::None;
    channel.adapter.dataBits = DataBitsFlag::Eight;
    m_page.Poll(u"1.1.R[40101~40110]");
    for (int range = 0; range < kRanges; ++range) {
        m_page.Poll(u"2.1.R[%1~%2]"_s.arg(40001 + 10 * range).arg(40005 + 10 * range));
        m_page.script.steps.push_back(
            MakeRung(u"1"_s, LdElementType::Function,
                     u"Move 2.1.R%1 1.1.R%2"_s.arg(40001 + 10 * range).arg(40101 + range)));
    }
    m_draft.Save();

    Clock::duration leastLate = Clock::duration::max(); // of the tries that could not judge
    const auto keptTime = [&](Clock::time_point since) {
        const Clock::duration late = serial->line.WorstLatenessSince(since);
        if (late > kKeepsTime)
            leastLate = std::min(leastLate, late);
        return late <= kKeepsTime;
    };
    for (int tries = 1; tries <= kTries; ++tries) {
        if (tries > 1) {
            EXPECT_EQ(m_runner->Terminate(), m_exitCode);
            serial.reset();
            serial.emplace(m_folder.Path());
            m_plc.TakeRequests();
        }
        PacedLine& line = serial->line;
        const Clock::time_point start = Clock::now();
        LaunchAndWaitForPage();

        // The silence from each reply's delivery to the next request, from the 60th on: three in
        // four are the gap.
        const bool healthy = WaitUntil([&] { return line.Deliveries().size() >= 20 * kRanges; });
        const std::vector<PeerRequest> requests = serial->plc.Requests();
        const std::vector<Clock::time_point> deliveries = line.Deliveries();
        if (!keptTime(start))
            continue;
        ASSERT_TRUE(healthy);
        std::vector<Clock::duration> silences;
        for (std::size_t i = 6 * kRanges; i + 1 < requests.size() && i < deliveries.size(); ++i)
            silences.push_back(requests[i + 1].time - deliveries[i]);
        const auto thirdQuartile = silences.begin() + std::ssize(silences) * 3 / 4;
        std::ranges::nth_element(silences, thirdQuartile);
        ASSERT_LE(*thirdQuartile, 25ms);

        line.CopyReplies(20ms);
        const Clock::time_point copying = Clock::now();
        const bool copied =
            WaitUntil([&] { return line.Deliveries().size() >= deliveries.size() + 60; });
        if (!keptTime(copying))
            continue;
        ASSERT_TRUE(copied);
        std::map<int, bool> showsAnother; // by range
        int wrongValues = 0;
        for (const PeerRequest& request : m_plc.Requests()) {
            const int range = AccessOf(request).address - 100;
            if (!AccessOf(request).write || range < 0 || range >= kRanges)
                continue;
            const int value = request.bytes.right(2).toHex().toInt(nullptr, 16);
            const bool wrong = value != 0 && value != 1000 + range;
            wrongValues += wrong && !std::exchange(showsAnother[range], wrong);
        }
        EXPECT_LE(wrongValues, 1);
        return;
    }
    FAIL() << "In each of " << kTries << " tries the line model handed a frame over at least "
           << std::chrono::duration_cast<std::chrono::milliseconds>(leastLate).count()
           << " ms late: the machine is too busy to judge the line";
}

TEST_F(RunnerProgram, HeldButtonIsReleasedWhenAMenuTakesTheMouse)
{
    m_page.Add<ElementInfo_ButtonNormOC>(kLowerPlace, u"1.1.C1");
    Start();

    m_desktop.Press(m_window, InWindow(kLower));
    ASSERT_TRUE(Becomes(kCoils, 0, 1));
    m_desktop.PressKeys({"alt+h"});
    EXPECT_TRUE(Becomes(kCoils, 0, 0));
}

TEST_F(RunnerProgram, HeldButtonIsReleasedWhenTheProgramEnds)
{
    m_page.Add<ElementInfo_ButtonNormOC>(kLowerPlace, u"1.1.C1");
    Start();

    m_desktop.Press(m_window, InWindow(kLower));
    ASSERT_TRUE(Becomes(kCoils, 0, 1));
    m_runner->Terminate();
    EXPECT_EQ(m_plc.Get(kCoils, 0), 0) << "by a signal";
    m_desktop.Release();

    LaunchAndWaitForPage();
    m_desktop.Press(m_window, InWindow(kLower));
    ASSERT_TRUE(Becomes(kCoils, 0, 1));
    m_desktop.PressKeys({"alt+F4"});
    EXPECT_EQ(m_runner->WaitForExit(), EXIT_SUCCESS);
    EXPECT_EQ(m_plc.Get(kCoils, 0), 0) << "by closing the window";
}

TEST_F(RunnerProgram, NothingIsWrittenForAUserWithTooFewRights)
{
    GetUserManager().users = {{3, "wang", "pw"}};
    m_page.Add<ElementInfo_ButtonSetValue>(kUpperPlace, u"1.1.C1").level = 3;
    m_page.Add<ElementInfo_ButtonSetValue>(kLowerPlace, u"1.1.C2");
    Start();
    const auto useTheOtherButton = [this] {
        m_plc.Set(kCoils, 1, 0);
        Click(kLower);
        EXPECT_TRUE(Becomes(kCoils, 1, 1));
    };
    const auto expectRefusal = [&] {
        m_plc.Set(kCoils, 0, 0);
        Click(kUpper);
        Answer(kWarningTitle);
        // Writes keep their order, so when this one has arrived, an earlier one would have.
        useTheOtherButton();
        EXPECT_EQ(m_plc.Get(kCoils, 0), 0);
    };

    expectRefusal();

    m_desktop.PressKeys({"alt+s", "Down", "Return"});
    Answer(u"用户登录"_s, "wang\tpw");
    Click(kUpper);
    EXPECT_TRUE(Becomes(kCoils, 0, 1));

    useTheOtherButton(); // lest the next click count as half of a double one
    LogOut();
    expectRefusal();
}

// What a dialog covered comes back from what Runner last drew, and a value that changed under the
// dialog shows once it has gone.
TEST_F(RunnerProgram, WhatADialogCoveredComesBackAsItWasOrAsItBecame)
{
    constexpr Rect kMiddle{400, 250, 800, 450}; // where the dialogs open, in the window's middle
    const QString login = u"用户登录"_s;
    m_page.Add<ElementInfo_ProgBar>(kMiddle, u"1.1.R40001").visual.info.barColor = kBarColor;
    m_page.Add<ElementInfo_Label>({420, 300, 780, 340}).visual.info.text.text = u"一号泵 ABC"_s;
    Start();
    const QImage before = Capture(kMiddle);
    const auto openAndClose = [&](const std::function<void()>& meanwhile) {
        m_desktop.PressKeys({"alt+s", "Down", "Return"});
        m_desktop.WaitForActiveWindow(login);
        EXPECT_NE(Capture(kMiddle), before) << "the dialog lies over the page";
        meanwhile();
        m_desktop.PressKeys({"Escape"});
        m_desktop.WaitUntilGone(login);
    };

    openAndClose([] {});
    EXPECT_TRUE(WaitUntil([&] { return Capture(kMiddle) == before; }));

    openAndClose([this] {
        m_plc.Set(kRegisters, 0, 100);
        // Once the PLC has been asked again, the next tick draws the full bar under the dialog.
        const int asked = m_plc.RequestCount();
        EXPECT_TRUE(WaitUntil([&] { return m_plc.RequestCount() > asked + 1; }));
    });
    EXPECT_TRUE(BecomesColored({410, 440}, kBarColor));
}

TEST_F(RunnerProgram, OtherPagePollsItsOwnRangesUnderTheSameTitle)
{
    m_page.Poll(u"1.1.R[40012~40021]");
    m_page.Add<ElementInfo_ButtonGotoPage>(kLowerPlace).targetPage = u"其他"_s;
    PageDraft& other = m_draft.AddPage(u"其他"_s);
    other.Poll(u"1.1.R[40101~40112]");
    AddBar(other, u"1.1.R40101");
    m_plc.Set(kRegisters, 100, 100);
    Start();

    Click(kLower);
    EXPECT_TRUE(BecomesColored(kUpper, kBarColor));
    EXPECT_TRUE(m_desktop.FindWindow(kMainTitle));

    m_desktop.PressKeys({"alt+s", "Up", "Return"});
    EXPECT_EQ(m_runner->WaitForExit(), EXIT_SUCCESS);
}

TEST_F(RunnerProgram, SystemMessageShowsWhileThePlcIsAway)
{
    AddBar(m_page, u"1.1.R40001");
    m_page.Add<ElementInfo_EditNumeric>(kLowerPlace, u"@D0");
    Start();
    EXPECT_FALSE(m_desktop.FindWindow(kSystemMessageTitle));
    Click(kLower);
    const DesktopWindow input = m_desktop.WaitForActiveWindow(u"输入数据"_s);
    const auto showsItsFace = [&] {
        const int lightness = m_desktop.Capture(input).pixelColor(4, 4).lightness();
        return lightness > 0 && lightness < 255; // the table that could cover it is white
    };

    m_plc.SwitchOff();
    m_desktop.WaitForWindow(kSystemMessageTitle);
    EXPECT_TRUE(WaitUntil(showsItsFace)) << "an open dialog stays in front";

    m_plc.Set(kRegisters, 0, 100);
    m_plc.SwitchOn();
    m_desktop.WaitUntilGone(kSystemMessageTitle);
    EXPECT_TRUE(BecomesColored(kUpper, kBarColor));
}

TEST_F(RunnerProgram, AlarmHistoryIsWholeHoweverTheProgramEnds)
{
    struct Ending {
        const char* name;
        std::function<void()> end;
        int exitCode = EXIT_SUCCESS;
    };
    const auto signal = [this](int number) {
        return [this, number] { m_runner->SendSignal(number); };
    };
    const Ending endings[] = {
        {"SIGTERM", signal(SIGTERM)},
        {"SIGINT", signal(SIGINT)},
        {"SIGHUP", signal(SIGHUP)},
        {"the close box", [this] { m_desktop.PressKeys({"alt+F4"}); }},
        {"the menu",
         [this] {
             m_desktop.PressKeys({"alt+s", "Up", "Return"});
         }},
        // Last, since nothing shows on the desktop afterwards. Qt then ends the program by exit(1).
        {"the X server going away", [this] { m_desktop.StopServer(); }, 1},
    };
    const QStringList messages = {u"缺水"_s, u"过载"_s, u"超温"_s, u"断料"_s, u"急停"_s, u"门开"_s};

    m_draft.backgroundDataSet = {PageDraft::FastBlock(u"1.1.R[40011~40011]")};
    GetAlarmSettings().sources = {{ParseAddress(u"1.1.R40011").value(), messages}};
    m_page.Add<ElementInfo_AlarmHistory>({20, 20, 420, 420});
    m_draft.Save();
    const auto history = [this] {
        return QString(QStringDecoder(QStringDecoder::Utf16)(m_folder.Read("alarm_history.db")));
    };

    // Each run raises one alarm more, too few for the history to be saved on the way.
    QString before;
    for (int run = 0; run < std::ssize(endings); ++run) {
        const Ending& ending = endings[run];
        SCOPED_TRACE(ending.name);
        m_plc.Set(kRegisters, 10, 0);
        LaunchAndWaitForPage();
        const auto rows = static_cast<int>(before.count(u'\n'));
        const Rect firstFreeRow = Rect::At({30, 52 + 28 * rows}, {140, 20});
        const QImage empty = Capture(firstFreeRow);
        m_plc.Set(kRegisters, 10, 1 << run);
        ASSERT_TRUE(WaitUntil([&] { return Capture(firstFreeRow) != empty; }));

        ending.end();
        EXPECT_EQ(m_runner->WaitForExit(), ending.exitCode);
        m_exitCode = ending.exitCode;
        const QString now = history();
        EXPECT_TRUE(now.startsWith(before));
        EXPECT_TRUE(now.endsWith(u'@' + messages[run] + u'\n'));
        EXPECT_EQ(now.count(u'\n'), rows + 1);
        before = now;
    }
}

TEST_F(RunnerProgram, FailsWithAMessageWithoutAProjectOrItsStartPage)
{
    m_exitCode = EXIT_FAILURE;
    const auto expectFailure = [this] {
        Launch();
        m_desktop.WaitForActiveWindow("Error");
        m_desktop.PressKeys({"Return"});
        EXPECT_EQ(m_runner->WaitForExit(), EXIT_FAILURE);
    };

    expectFailure();

    m_draft.Save();
    ASSERT_TRUE(QFile::remove(m_folder.Path(u"project/首页"_s)));
    expectFailure();
}

} // namespace
} // namespace tessaro
