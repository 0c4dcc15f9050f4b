#include "tests/support/desktop/installation.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/events.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/peers/stand_in_plc.h"
#include "tests/support/project_draft.h"
#include "tests/support/sample/sample_project.h"
#include "tests/support/testing.h"

#include <csignal>
#include <iostream>
#include <random>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

// The waits here set the pace of the run. What is checked is still waited for as a condition.

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A PLC with a word that the test changes, which Runner's script copies to another, its echo. The
/// last digit of every word tells which PLC and which range it is from, so a reply that was taken
/// for another's shows in the echo.
struct Station {
    static constexpr int kSource = 0;
    static constexpr int kDecoy = 10;
    static constexpr int kEcho = 20;
    static constexpr int kPageCount = 21;

    QString Word(int offset) const { return u"%1.1.%2%3"_s.arg(id).arg(words).arg(first + offset); }
    QString Range(int offset) const
    {
        return u"%1.1.%2[%3~%4]"_s.arg(id).arg(words).arg(first + offset).arg(first + offset + 1);
    }
    QString Coil(int number) const { return u"%1.1.%2%3"_s.arg(id).arg(bits).arg(number); }

    void Change(int round) const
    {
        plc.Set(words, kSource, round % 3000 * 10 + id);
        plc.Set(words, kDecoy, round % 3000 * 10 + 9);
    }
    bool EchoIsItsOwn() const
    {
        const int echo = plc.Get(words, kEcho);
        return echo == 0 || echo % 10 == id;
    }
    bool EchoHasFollowed() const { return plc.Get(words, kEcho) == plc.Get(words, kSource); }

    Peer& plc;
    PlcType type;
    int id;
    char words;
    int first;
    char bits;
};

class Endurance : public testing::Test {
protected:
    static constexpr Color kPageColor = Color::FromRgb(10, 20, 30);
    static constexpr Rect kButtons[] = {{20, 20, 120, 60}, {140, 20, 240, 60}};

    void DraftProject()
    {
        ProjectDraft draft(m_folder.Path("project/"));
        for (const Station& station : m_stations) {
            station.plc.AddChannelTo(GetChannelInfoManager(), station.type);
            for (const QString& range :
                 {station.Range(Station::kSource), station.Range(Station::kEcho),
                  u"%1.1.%2[1~3]"_s.arg(station.id).arg(station.bits)})
                draft.backgroundDataSet.push_back(PageDraft::FastBlock(range));
            AddAlways(
                draft.script,
                u"Move %1 %2"_s.arg(station.Word(Station::kSource), station.Word(Station::kEcho)));
            for (int coil = 1; coil <= 3; ++coil)
                draft.script.steps.push_back(
                    MakeRung("@sec_0.1", LdElementType::Coil, station.Coil(coil)));
        }
        AddAlways(draft.script, "Move @D2 " + m_stations[0].Word(Station::kPageCount));
        DraftPage(draft.AddPage("首页"), "页面_1", kButtons[0]);
        DraftPage(draft.AddPage("页面_1"), "首页", kButtons[1]);
        draft.Save();
        m_serial.PlugIn(2, m_folder.Path());
    }

    // Its script counts in @D2 that the page was opened.
    void DraftPage(PageDraft& page, const QString& other, const Rect& button) const
    {
        page.SetBackColor(kPageColor);
        page.Add<ElementInfo_ButtonGotoPage>(button).targetPage = other;
        for (const Station& station : m_stations) {
            page.Poll(station.Range(Station::kDecoy));
            page.Add<ElementInfo_InstrBoard>(Rect::At({20, 200 * station.id - 100}, {200, 200}),
                                             station.Word(Station::kDecoy));
        }
        page.script.steps.push_back(DrawStep({" A ^ ["}));
    }

    static void AddAlways(LdPage& script, const QString& command)
    {
        script.steps.push_back(MakeRung("0 == 0", LdElementType::Function, command));
    }

    void SwitchPagesFor(Clock::duration time)
    {
        for (const auto end = Clock::now() + time; Clock::now() < end; ++m_clicks) {
            const auto next = Clock::now() + 400ms;
            const Rect& button = kButtons[m_clicks % 2];
            m_desktop.Click(m_window, {button.left + 10, m_pageTop + button.top + 10});
            for (const Station& station : m_stations) {
                station.Change(m_clicks);
                for (const PeerRequest& request : station.plc.TakeRequests())
                    m_requests += !request.reply.isEmpty();
            }
            for (; Clock::now() < next; std::this_thread::sleep_for(10ms))
                ASSERT_TRUE(std::ranges::all_of(m_stations, &Station::EchoIsItsOwn));
        }
    }

    ModbusServer m_tcp{Wire::Tcp};
    ModbusServer m_serial{Wire::Serial};
    StandInPlc m_udp{PlcType::Fatek, Wire::Udp};
    const Station m_stations[3] = {{m_tcp, PlcType::Modbus, 1, kRegisters, 40001, kCoils},
                                   {m_serial, PlcType::Modbus, 2, kRegisters, 40001, kCoils},
                                   {m_udp, PlcType::Fatek, 3, 'D', 0, 'M'}};
    Installation m_folder;
    VirtualDesktop m_desktop;
    DesktopWindow m_window;
    int m_pageTop = 0;
    int m_clicks = 0;
    int m_requests = 0;
};

TEST_F(Endurance, RunnerStaysLevelAndReadsNothingWrong)
{
    constexpr int kMinutes = 15;
    constexpr int kWarmMinutes = 3; // by then each PLC has been away once

    DraftProject();
    const auto runner = m_desktop.Start(m_folder.Path("Runner"));
    m_window = m_desktop.WaitForActiveWindow("试验->首页 - Tessaro组态软件");
    m_pageTop = m_desktop.WaitForBand(m_window, kPageColor.Opaque());

    ProcessUsage warm;
    for (int minute = 1; minute <= kMinutes && !HasFailure(); ++minute) {
        Peer& away = m_stations[minute % std::size(m_stations)].plc;
        away.SwitchOff();
        SwitchPagesFor(minute % 2 ? 15s : 5s);
        away.SwitchOn();
        SwitchPagesFor(minute % 2 ? 45s : 55s);
        EXPECT_TRUE(
            WaitUntil([&] { return std::ranges::all_of(m_stations, &Station::EchoHasFollowed); }));

        const ProcessUsage now = runner->Usage();
        const int pages = m_tcp.Get(kRegisters, Station::kPageCount);
        std::cout << "minute " << minute << ": " << now.residentMegabytes << " MB, " << now.threads
                  << " threads, " << now.descriptors << " descriptors, " << pages << " pages, "
                  << m_requests << " requests" << std::endl;
        if (minute <= kWarmMinutes)
            warm = now;
        EXPECT_LE(now.residentMegabytes, warm.residentMegabytes + 2);
        EXPECT_LE(now.threads, warm.threads);
        EXPECT_LE(now.descriptors, warm.descriptors);
    }
    // Nearly every click opens the other page, however many the machine could send in the time.
    EXPECT_GT(m_tcp.Get(kRegisters, Station::kPageCount), m_clicks * 9 / 10);
    EXPECT_EQ(runner->Terminate(), EXIT_SUCCESS);
}

[[noreturn]] void SaveForEver(PlainSession& session)
{
    for (std::uint32_t version = 1;; ++version) {
        session.Project().name = QString::number(version);
        session.Page().SetBackColor({version});
        if (!session.SavePage() || !session.SaveProject())
            ::_exit(EXIT_FAILURE);
    }
}

TEST(Saving, AProcessKilledAtAnyMomentLeavesWholeFiles)
{
    const ScratchFolder folder;
    const QString path = WriteSampleProject(folder.Path());
    PlainSession session;
    std::mt19937 random(std::random_device{}());
    std::set<QString> versionsSeen;

    for (int kill = 0; kill <= 200; ++kill) {
        ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页")) << kill;
        ASSERT_EQ(GetControlManager().Elements().size(), 19u);
        ASSERT_EQ(session.Project().script.steps.size() + session.Page().script.steps.size(), 2u);
        versionsSeen.insert(session.Project().name);

        const pid_t saver = Checked(::fork());
        if (saver == 0)
            SaveForEver(session);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 100'000));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "A save failed";
    }
    EXPECT_GT(versionsSeen.size(), 2u) << "The kills did not fall among the saves";
}

} // namespace
} // namespace tessaro
