#include "tests/support/desktop/installation.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/project_draft.h"

#include <benchmark/benchmark.h>

#include <ctime>

// What the whole Runner process costs with one terminal, whose 64 registers have all changed at
// each 300 ms poll, shown in 64 numeric edits in a window of 1200 by 800. The reference is the same
// program on an empty page, with nothing to poll.

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRegisterCount = 64;
constexpr auto kWarmUp = 2s;
constexpr auto kSample = 10s;

void DraftProject(const Installation& folder, const ModbusServer& plc, int edits)
{
    ProjectDraft draft(folder.Path("project/"));
    PageDraft& page = draft.AddPage(u"首页"_s);
    if (edits > 0) {
        plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus);
        page.Poll(u"1.1.R[40001~%1]"_s.arg(40000 + edits));
    }
    for (int i = 0; i < edits; ++i) {
        page.Add<ElementInfo_EditNumeric>(Rect::At({40 + i % 8 * 140, 40 + i / 8 * 90}, {80, 26}),
                                          u"1.1.R%1"_s.arg(40001 + i));
    }
    draft.Save();
}

void ChangeRegistersFor(ModbusServer& plc, Clock::duration time)
{
    static int value = 0;
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
        for (int i = 0; i < kRegisterCount; ++i)
            plc.Set(kRegisters, i, ++value % 30000);
        std::this_thread::sleep_for(100ms);
    }
}

double ProcessorSeconds(const ChildProcess& process)
{
    clockid_t clock{};
    timespec time{};
    ::clock_getcpuclockid(static_cast<pid_t>(process.Id()), &clock);
    ::clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void RunnerProcess(benchmark::State& state)
{
    const int edits = static_cast<int>(state.range());
    ModbusServer plc(Wire::Tcp);
    const Installation folder;
    const VirtualDesktop desktop;
    DraftProject(folder, plc, edits);

    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const auto runner = desktop.Start(folder.Path("Runner"));
        ChangeRegistersFor(plc, kWarmUp);
        const DesktopWindow window = desktop.WaitForWindow(u"试验->首页 - Tessaro组态软件"_s);
        if (desktop.GetSize(window) != Size{1200, 800})
            return state.SkipWithError("The window has another size");
        if (const std::vector<PeerRequest> requests = plc.TakeRequests(); !requests.empty())
            state.counters["first_request_ms"] = (requests.front().time - start) / 1.0ms;

        const double before = ProcessorSeconds(*runner);
        const Clock::time_point sampleStart = Clock::now();
        ChangeRegistersFor(plc, kSample);
        const double seconds = (Clock::now() - sampleStart) / 1.0s;
        state.counters["core_percent"] = 100 * (ProcessorSeconds(*runner) - before) / seconds;
        state.counters["polls_per_s"] = plc.RequestCount() / seconds;
        state.counters["resident_MB"] = runner->Usage().residentMegabytes;
    }
}
BENCHMARK(RunnerProcess)
    ->ArgName("edits")
    ->Arg(0)
    ->Arg(kRegisterCount)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tessaro
