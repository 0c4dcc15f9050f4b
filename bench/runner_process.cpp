#include "common/base/folder_mirror.h"
#include "common/base/product.h"
#include "tests/support/desktop/installation.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/project_draft.h"

#include <benchmark/benchmark.h>

#include <ctime>

// What the whole Runner process costs in a window of 1920 by 1200 when each tick redraws only what
// changed, beside the same program redrawing all of its view at every tick, as it used to. Both run
// at the same time, each on a screen of its own, so that whatever else the machine is doing weighs
// on both alike. The scenes: the shipped example; an empty page, beside a bare Qt window that is
// painted again ten times a second; and one terminal whose 64 registers all change at each 300 ms
// poll, shown in 64 numeric edits.

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum class Scene { Example, EmptyPage, LiveEdits };

constexpr Size kWindow{1920, 1200};
constexpr Size kScreen{2560, 1600};
constexpr int kRegisterCount = 64;
constexpr auto kWarmUp = 2s;
constexpr auto kSample = 20s;
constexpr const char* kRedrawWholeView = "TESSARO_REDRAW_WHOLE_VIEW";

/// A program on a screen of its own, in a window of kWindow.
class Measured {
public:
    /// False, and the benchmark is to stop, when the window did not get its size.
    bool Start(const QString& program, const QString& title)
    {
        m_process = m_desktop.Start(program);
        const DesktopWindow window = m_desktop.WaitForWindow(title);
        m_desktop.Resize(window, kWindow);
        return m_desktop.GetSize(window) == kWindow;
    }

    double ProcessorSeconds() const
    {
        clockid_t clock{};
        timespec time{};
        ::clock_getcpuclockid(static_cast<pid_t>(m_process->Id()), &clock);
        ::clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double ResidentMegabytes() const { return m_process->Usage().residentMegabytes; }

private:
    VirtualDesktop m_desktop{kScreen};
    std::unique_ptr<ChildProcess> m_process;
};

class MeasuredRunner : public Measured {
public:
    MeasuredRunner(Scene scene, bool redrawsWholeView)
        : m_scene(scene)
        , m_redrawsWholeView(redrawsWholeView)
    {
    }

    /// Publishes the scene's project and starts Runner on it.
    bool Start()
    {
        QString title = u"试验->首页"_s;
        if (m_scene == Scene::Example) {
            title = u"供水泵站->工艺总览"_s;
            if (!SyncFolder(SourceDir() + "examples/pump_station", m_folder.Path("project/")))
                qFatal("Cannot publish the example");
        } else {
            DraftProject(m_scene == Scene::LiveEdits ? kRegisterCount : 0);
        }

        if (m_redrawsWholeView)
            qputenv(kRedrawWholeView, "1");
        m_start = Clock::now();
        const bool started =
            Measured::Start(m_folder.Path("Runner"), u"%1 - %2"_s.arg(title, kProductTitle));
        qunsetenv(kRedrawWholeView);
        return started;
    }

    void ChangeRegisters(int value)
    {
        for (int i = 0; m_scene == Scene::LiveEdits && i < kRegisterCount; ++i)
            m_plc.Set(kRegisters, i, (value + i) % 30000);
    }

    /// From the start of the program; nothing when it has sent none.
    std::optional<double> FirstRequestMilliseconds()
    {
        const std::vector<PeerRequest> requests = m_plc.TakeRequests();
        if (requests.empty())
            return std::nullopt;
        return (requests.front().time - m_start) / 1.0ms;
    }

    int RequestCount() const { return m_plc.RequestCount(); }

private:
    void DraftProject(int edits)
    {
        ProjectDraft draft(m_folder.Path("project/"));
        PageDraft& page = draft.AddPage(u"首页"_s);
        if (edits > 0) {
            m_plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
            page.Poll(u"1.1.R[40001~%1]"_s.arg(40000 + edits));
        }
        for (int i = 0; i < edits; ++i) {
            page.Add<ElementInfo_EditNumeric>(
                Rect::At({40 + i % 8 * 140, 40 + i / 8 * 90}, {80, 26}),
                u"1.1.R%1"_s.arg(40001 + i));
        }
        draft.Save();
    }

    Scene m_scene;
    bool m_redrawsWholeView;
    Installation m_folder;
    ModbusServer m_plc{Wire::Tcp};
    Clock::time_point m_start;
};

void ChangeRegistersFor(std::span<MeasuredRunner* const> runners, Clock::duration time)
{
    static int value = 0;
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
        ++value;
        for (MeasuredRunner* runner : runners)
            runner->ChangeRegisters(value);
        std::this_thread::sleep_for(100ms);
    }
}

void RunnerProcess(benchmark::State& state)
{
    const auto scene = static_cast<Scene>(state.range());
    for (auto _ : state) {
        MeasuredRunner changed(scene, false);
        MeasuredRunner whole(scene, true);
        std::optional<Measured> bare;
        if (scene == Scene::EmptyPage)
            bare.emplace();
        if (!changed.Start() || !whole.Start()
            || (bare && !bare->Start(IDLE_WINDOW, "idle window")))
            return state.SkipWithError("A window has another size");

        MeasuredRunner* const runners[] = {&changed, &whole};
        ChangeRegistersFor(runners, kWarmUp);
        if (const std::optional<double> first = changed.FirstRequestMilliseconds())
            state.counters["first_request_ms"] = *first;
        std::vector<const Measured*> programs{&changed, &whole};
        if (bare)
            programs.push_back(&*bare);
        std::vector<double> before;
        for (const Measured* program : programs)
            before.push_back(program->ProcessorSeconds());
        const int requestsBefore = changed.RequestCount();

        const Clock::time_point start = Clock::now();
        ChangeRegistersFor(runners, kSample);
        const double seconds = (Clock::now() - start) / 1.0s;
        std::vector<double> percent;
        for (std::size_t i = 0; i < programs.size(); ++i)
            percent.push_back(100 * (programs[i]->ProcessorSeconds() - before[i]) / seconds);

        state.counters["changed_%"] = percent[0];
        state.counters["whole_%"] = percent[1];
        state.counters["changed_of_whole"] = percent[0] / percent[1];
        if (bare)
            state.counters["bare_qt_%"] = percent[2];
        if (scene == Scene::LiveEdits)
            state.counters["polls_per_s"] = (changed.RequestCount() - requestsBefore) / seconds;
        state.counters["resident_MB"] = changed.ResidentMegabytes();
    }
}
BENCHMARK(RunnerProcess)
    ->ArgName("scene")
    ->Arg(static_cast<int>(Scene::Example))
    ->Arg(static_cast<int>(Scene::EmptyPage))
    ->Arg(static_cast<int>(Scene::LiveEdits))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tessaro
