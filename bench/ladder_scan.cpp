// A scan of steps that each test and write the internal memory. Its reference is the same reads and
// writes with no script around them.

#include "common/ladder/checker.h"
#include "runner/app/ladder/run_script.h"
#include "runner/comm/communication.h"
#include "tests/support/ladder_drawing.h"

#include <benchmark/benchmark.h>

namespace tessaro::runner {
namespace {

void ScanSteps(benchmark::State& state)
{
    const DataSet nothingPolled;
    const LdCheckerForProj checker(nothingPolled);
    LdPage source;
    source.checker = &checker;
    for (int step = 0; step < state.range(); ++step) {
        const QString word = u"@D%1"_s.arg(step % kInternalWords);
        source.steps.push_back(
            MakeRung(word + u" >= 0"_s, LdElementType::Function, u"+ %1 1 %1"_s.arg(word)));
    }
    if (!ValidateLdPage(source))
        return state.SkipWithError("the script is not valid");

    Communication communication;
    LdRunScript script = CompilePageLadder(source, communication, MonitorScope::Background);
    for ([[maybe_unused]] auto _ : state)
        script.RunLadderScan();
}

void ReferenceBareReadsAndWrites(benchmark::State& state)
{
    Communication communication;
    std::vector<std::pair<PlcAddress, std::unique_ptr<CacheVariate>>> words;
    for (int step = 0; step < state.range(); ++step) {
        const PlcAddress address{.area = u"D"_s, .address = step % kInternalWords};
        words.emplace_back(
            address, communication.CreateVariable(address, BitAccess::No, MonitorScope::Page));
    }
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& [address, variable] : words) {
            if (variable->Read16())
                communication.WriteVariable(address, DataValue::Word(*variable->Read16() + 1));
        }
    }
}

BENCHMARK(ScanSteps)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceBareReadsAndWrites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessaro::runner
