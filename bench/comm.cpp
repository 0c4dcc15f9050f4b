#include "runner/comm/communication.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/peers/paced_line.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <future>
#include <random>
#include <stdexcept>

namespace tessaro::runner {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kTerminals = 100;
constexpr std::chrono::milliseconds kPeriod = 300ms;
constexpr std::chrono::milliseconds kTurn = 30ms;

// The PLCs are servers on loopback that were just started: a terminal that does not open is a
// fault.
void OpenChannels(Communication& comm, const ChannelInfoManager& channels)
{
    if (!comm.BuildRuntimeChannels(channels).empty())
        throw std::runtime_error("a terminal of the benchmark did not open");
}

// One running channel with a libmodbus server behind each of its terminals.
struct Plant {
    Plant()
    {
        ChannelInfoManager channels;
        ChannelInfo& channel = channels.AddChannel(std::make_unique<ChannelInfoEthernet>());
        channel.id = 1;
        for (int id = 1; id <= kTerminals; ++id) {
            plcs.push_back(std::make_unique<ModbusServer>(Wire::Tcp, 100));
            auto node = std::make_unique<NodeInfoEthernet>();
            node->id = id;
            node->type = PlcType::Modbus;
            node->ip = "127.0.0.1";
            node->port = plcs.back()->Port();
            channel.AddTerminal(std::move(node));
        }
        OpenChannels(comm, channels);
        comm.StartChannelThreads();
    }

    void PollFrom(int firstId)
    {
        for (int id = firstId; id <= kTerminals; ++id)
            comm.AddMonitorTasks({{1, id, "R", 40001, 64, kPeriod.count()}}, MonitorScope::Page);
    }

    std::vector<std::unique_ptr<ModbusServer>> plcs;
    Communication comm;
};

void Report(benchmark::State& state, const std::string& name, std::vector<Clock::duration> times)
{
    if (times.empty()) {
        state.SkipWithError("nothing was measured");
        return;
    }
    std::ranges::sort(times);
    using Milliseconds = std::chrono::duration<double, std::milli>;
    state.counters[name + "_median_ms"] = Milliseconds(times[times.size() / 2]).count();
    state.counters[name + "_max_ms"] = Milliseconds(times.back()).count();
}

// The reference: what a thread that only sleeps gets from this machine meanwhile.
std::vector<Clock::duration> Sleeps(std::chrono::milliseconds each, int count)
{
    std::vector<Clock::duration> times;
    while (std::ssize(times) < count) {
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(each);
        times.push_back(Clock::now() - start);
    }
    return times;
}

// From one request to the next, as each PLC sees them. The median should be 370 ms at most.
void PollingInterval(benchmark::State& state)
{
    Plant plant;
    plant.PollFrom(1);
    for (auto _ : state)
        Report(state, "bare_sleep", Sleeps(kPeriod, 20));

    std::vector<Clock::duration> intervals;
    for (const auto& plc : plant.plcs) {
        const std::vector<PeerRequest> requests = plc->Requests();
        for (std::size_t i = 1; i < requests.size(); ++i)
            intervals.push_back(requests[i].time - requests[i - 1].time);
    }
    state.counters["intervals"] = static_cast<double>(intervals.size());
    Report(state, "interval", intervals);
}
BENCHMARK(PollingInterval)->Iterations(1)->Unit(benchmark::kSecond);

// From the call to the PLC of an idle terminal, while all others are polled. It should take one
// turn at most.
void WriteLatency(benchmark::State& state)
{
    Plant plant;
    plant.PollFrom(2);
    ModbusServer& plc = *plant.plcs.front();
    auto reference = std::async(std::launch::async, Sleeps, kTurn, 200);

    std::minstd_rand random;
    std::vector<Clock::duration> latencies;
    for (auto _ : state) {
        std::this_thread::sleep_for(5ms + std::chrono::microseconds(random() % 30000));
        const Clock::time_point start = Clock::now();
        plant.comm.WriteVariable({1, 1, "R", 40001}, DataValue::Word(1));
        while (plc.RequestCount() == 0)
            std::this_thread::sleep_for(1ms);
        latencies.push_back(plc.TakeRequests().front().time - start);
    }
    Report(state, "write", latencies);
    Report(state, "bare_turn", reference.get());
}
BENCHMARK(WriteLatency)->Iterations(200)->Unit(benchmark::kMillisecond);

// One RTU terminal that polls ten ranges as fast as it may, through a line that passes each frame
// on once it would have crossed at the speed set, measured once the line has earned the gap
// between frames. Beside it, what the line could carry at most.
void SerialPolling(benchmark::State& state)
{
    const int baud = static_cast<int>(state.range(0));
    constexpr int kRanges = 10;
    constexpr std::size_t kEarning = 4 * kRanges; // requests
    ModbusServer plc(Wire::Serial);
    const PacedLine line(plc, baud, 0us);

    ChannelInfoManager channels;
    auto& serial = static_cast<ChannelInfoSerialPort&>(plc.AddChannelTo(channels, PlcType::Modbus));
    serial.adapter.baud = baud == 9600 ? BaudFlag::Baud9600 : BaudFlag::Baud115200;
    serial.adapter.parity = ParityFlag::None;
    serial.adapter.dataBits = DataBitsFlag::Eight;
    Communication comm;
    OpenChannels(comm, channels);
    for (int range = 0; range < kRanges; ++range)
        comm.AddMonitorTasks({{serial.id, 1, "R", 40001 + 10 * range, 5, 0}}, MonitorScope::Page);

    comm.StartChannelThreads();
    if (!plc.AwaitRequest(kEarning, Clock::now() + 30s)) {
        state.SkipWithError("the line did not carry enough requests to earn the gap");
        return;
    }
    for (auto _ : state)
        std::this_thread::sleep_for(5s);
    comm.CloseChannels();

    const std::vector<PeerRequest> requests = plc.Requests();
    using Seconds = std::chrono::duration<double>;
    const Seconds span = requests.back().time - requests[kEarning].time;
    const auto bytes = requests.back().bytes.size() + requests.back().reply.size();
    state.counters["requests_per_s"] =
        static_cast<double>(requests.size() - 1 - kEarning) / span.count();
    state.counters["line_limit_per_s"] = 1 / Seconds(bytes * line.CharacterTime()).count();
}
BENCHMARK(SerialPolling)
    ->ArgName("baud")
    ->Arg(9600)
    ->Arg(115200)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// It should cost the same however many variables there are.
void InternalWrite(benchmark::State& state)
{
    Communication comm;
    const PlcAddress address{0, 0, "D", 1};
    std::vector<std::unique_ptr<CacheVariate>> variables;
    while (std::ssize(variables) < state.range(0))
        variables.push_back(comm.CreateVariable(address, BitAccess::No, MonitorScope::Page));

    std::uint16_t word = 0;
    for (auto _ : state)
        comm.WriteVariable(address, DataValue::Word(++word));
}
BENCHMARK(InternalWrite)->ArgName("variables")->Arg(1)->Arg(10000);

} // namespace
} // namespace tessaro::runner
