#include "tests/runner/comm/rig.h"
#include "tests/support/peers/modbus_server.h"

namespace tessaro::runner {
namespace {

using testing::ElementsAre;

// Modbus RTU, whose replies do not name their requests.
class Terminal : public testing::Test {
protected:
    // "read 10" or "write 10", with the address as it is on the wire.
    static QString Describe(const PeerRequest& request)
    {
        const QString verb = request.bytes[1] == 1 || request.bytes[1] == 3 ? "read" : "write";
        return verb + ' ' + QString::number(request.bytes.sliced(2, 2).toHex().toInt(nullptr, 16));
    }

    QStringList Exchanges(int count, std::chrono::milliseconds elapsed = 30ms)
    {
        QStringList requests;
        while (requests.size() < count)
            requests << Describe(m_rig.Exchange(elapsed));
        return requests;
    }

    ModbusServer m_plc{Wire::Serial, 1000};
    Rig m_rig{m_plc, PlcType::Modbus};
};

TEST_F(Terminal, ReadsAtOnceAndThenWithThePeriodHoweverLongTheReplyTook)
{
    m_rig.Monitor("R[40001~40002]", 1s);
    m_plc.HoldReplies(true);
    const PeerRequest request = m_rig.Request();
    EXPECT_TRUE(m_rig.IsQuietFor(400ms));
    m_plc.Send(request.reply);
    m_rig.AwaitVerdict();
    EXPECT_TRUE(m_rig.IsQuietFor(599ms));
    m_rig.Request(1ms);
}

// After a reply the line must have been silent for 50 ms and as long again as the reply took on
// the line (1.04 ms a byte at the default 9600 baud, 7E1), since its last byte, before the next
// request; and no longer.
TEST_F(Terminal, TheNextRequestWaitsUntilACopyOfTheReplyWouldHaveCome)
{
    const std::pair<int, std::chrono::milliseconds> cases[] = {
        {1, 57ms},   // 7 bytes: 57.3 ms
        {100, 263ms} // 205 bytes: 263.5 ms
    };
    for (const auto& [count, silence] : cases) {
        ModbusServer plc{Wire::Serial};
        Rig rig{plc, PlcType::Modbus};
        rig.Monitor(u"R[40001~%1]"_s.arg(40000 + count), 0ms);
        rig.Monitor(u"R[40201~%1]"_s.arg(40200 + count), 0ms);
        plc.HoldReplies(true);
        const QByteArray reply = rig.Request().reply;
        plc.Send(reply);
        rig.AwaitVerdict();
        EXPECT_TRUE(rig.IsQuietFor(30ms));
        plc.Send(reply);
        EXPECT_TRUE(WaitUntil([&] { return rig.Status().protocolErrors == 1; }));
        EXPECT_TRUE(rig.IsQuietFor(silence)) << count;
        EXPECT_EQ(Describe(rig.Request(1ms)), "read 200") << count;
    }
}

TEST_F(Terminal, WritesGoFirstAndDueReadsTakeTurns)
{
    m_rig.Monitor("R[40001~40001]", 1s);
    m_rig.Monitor("R[40011~40011]", 1s);
    m_rig.Monitor("R[40021~40021]", 1s);
    m_rig.Write("R40031", DataValue::Word(1));
    m_rig.Write("C5", DataValue::Bit(true));
    EXPECT_THAT(Exchanges(2), ElementsAre("write 30", "write 4"));
    EXPECT_THAT(Exchanges(4, 1s), ElementsAre("read 0", "read 10", "read 20", "read 0"));
}

TEST_F(Terminal, OnlyThePagesRangeIsReadBackAndEachScopeSeesItsOwn)
{
    m_rig.Monitor("R[40001~40010]", 60s, MonitorScope::Background);
    m_rig.Monitor("R[40006~40020]", 60s, MonitorScope::Page);
    EXPECT_FALSE(m_rig.Variable("R40001"));
    EXPECT_FALSE(m_rig.Variable("R40011", BitAccess::No, MonitorScope::Background));
    Exchanges(2);

    m_rig.Write("R40007", DataValue::Word(7));
    EXPECT_THAT(Exchanges(2), ElementsAre("write 6", "read 5"));
    EXPECT_TRUE(m_rig.IsQuietFor(500ms));
    const auto variable = m_rig.Variable("R40007");
    EXPECT_EQ(m_rig.Variable("R40007", BitAccess::No, MonitorScope::Background)->Read16(), 0);

    m_rig.comm.RemoveMonitorTasks(MonitorScope::Page);
    EXPECT_EQ(variable->Read16(), 7);
    EXPECT_FALSE(m_rig.Variable("R40007"));
    EXPECT_THAT(Exchanges(2, 60s), ElementsAre("read 0", "read 0"));
}

TEST_F(Terminal, TheReplyToARemovedTaskReachesNoOther)
{
    m_plc.Set(kRegisters, 0, 5);
    m_rig.Monitor("R[40001~40001]");
    m_plc.HoldReplies(true);
    const PeerRequest request = m_rig.Request();

    m_rig.comm.RemoveMonitorTasks(MonitorScope::Page);
    m_rig.Monitor("R[40002~40002]");
    EXPECT_TRUE(m_rig.IsQuietFor(30ms));
    m_plc.Send(request.reply);
    m_rig.AwaitVerdict();
    EXPECT_FALSE(m_rig.Variable("R40002")->TakeChanged());
    EXPECT_EQ(Describe(m_rig.Request(kTurnAfterReply)), "read 1");
}

TEST_F(Terminal, ALongBlockTakesTwoRequestsAndIsStoredWhole)
{
    for (int i = 0; i < 200; ++i)
        m_plc.Set(kRegisters, i, 500 + i);
    m_rig.Monitor("R[40001~40200]");
    m_rig.Exchange();
    EXPECT_FALSE(m_rig.Variable("R40001")->TakeChanged());
    m_rig.Exchange();
    EXPECT_TRUE(m_rig.IsQuietFor(500ms));
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(m_rig.Variable('R' + QString::number(40001 + i))->Read16(), 500 + i);
}

TEST_F(Terminal, AWriteIsSentThreeTimesAtMost)
{
    m_rig.Write("R41001", DataValue::Word(1)); // refused by the PLC
    m_rig.Write("R50000", DataValue::Word(1)); // no such address
    m_rig.Write("R40001", DataValue::Word(1));
    EXPECT_THAT(Exchanges(3), testing::Each("write 1000"));

    // Each timeout is followed by a second in which the line must stay quiet.
    m_plc.HoldReplies(true);
    for (int send = 0; send < 3; ++send) {
        EXPECT_EQ(Describe(m_rig.Request(send == 0 ? kTurnAfterReply : 1s)), "write 0");
        EXPECT_TRUE(m_rig.IsQuietFor(1999ms));
        m_rig.comm.TickChannels(1ms);
    }
    EXPECT_TRUE(m_rig.IsQuietFor(1s));
    EXPECT_EQ(m_rig.Status(), (TerminalStatus{1, 1, 0, 3, 3, 3}));
}

TEST_F(Terminal, CoilsThatWriteOnEveryScanDoNotStarveThePolling)
{
    m_rig.Monitor("C[1~8]", 300ms);
    m_rig.Monitor("R[40001~40001]", 300ms);
    QStringList requests;
    for (int scan = 0; scan < 20; ++scan) {
        for (int coil = 1; coil <= 8; ++coil)
            m_rig.Write('C' + QString::number(coil), DataValue::Bit(scan == 19));
        requests += Exchanges(3);
    }
    EXPECT_GE(requests.count("read 0"), 6);

    // No backlog has built up: the last values are at most two writes away for each coil.
    Exchanges(2 * 8 + 2);
    for (int coil = 0; coil < 8; ++coil)
        EXPECT_EQ(m_plc.Get(kCoils, coil), 1);
}

TEST_F(Terminal, OverdueReadsDoNotStarveTheWrites)
{
    m_rig.Monitor("R[40001~40001]", 0ms);
    m_rig.Write("C1", DataValue::Bit(true));
    m_rig.Write("C1", DataValue::Bit(false));
    EXPECT_THAT(Exchanges(4), ElementsAre("read 0", "write 0", "read 0", "write 0"));
}

TEST_F(Terminal, ARangeThatIsReadAheadOfItsWriteIsStillReadBack)
{
    m_rig.Monitor("R[40001~40001]", 10s);
    m_rig.Write("R40001", DataValue::Word(7));
    EXPECT_EQ(Describe(m_rig.Exchange(10s)), "read 0");
    EXPECT_THAT(Exchanges(2), ElementsAre("write 0", "read 0"));
    EXPECT_EQ(m_rig.Variable("R40001")->Read16(), 7);
    EXPECT_TRUE(m_rig.IsQuietFor(500ms));
}

TEST_F(Terminal, StatisticsCoverTheLastFiftyExchanges)
{
    m_plc.HoldReplies(true);
    m_rig.Monitor("R[40001~40001]", 0ms);
    m_rig.Request();
    m_rig.comm.TickChannels(2s);
    m_plc.Send(m_rig.Request(1s).reply);
    m_rig.AwaitVerdict();
    m_plc.Send("unasked");
    EXPECT_TRUE(WaitUntil([&] { return m_rig.Status() == TerminalStatus{1, 1, 1, 1, 1}; }));

    m_plc.HoldReplies(false);
    Exchanges(48);
    EXPECT_EQ(m_rig.Status(), (TerminalStatus{1, 1, 49, 0, 1}));
}

// When each range was asked for, and how many replies the PLC sent.
struct Polling {
    std::map<QString, std::vector<std::chrono::milliseconds>> sent;
    int replies = 0;

    std::chrono::milliseconds LongestPause() const
    {
        std::chrono::milliseconds longest{};
        for (const auto& [read, times] : sent) {
            for (std::size_t i = 1; i < times.size(); ++i)
                longest = std::max(longest, times[i] - times[i - 1]);
        }
        return longest;
    }
};

class LostReplies : public Terminal {
protected:
    // Three ranges of one size, polled for the span in turns of 30 ms of the terminal's clock. The
    // PLC drops the replies that `drops` picks by the request's number. It sends the others only
    // once the turn is over, so that a turn that sends can be told by its statistics.
    Polling Poll(std::chrono::seconds span, const std::function<bool(int request)>& drops)
    {
        for (const int first : {40001, 40101, 40201})
            m_rig.Monitor(u"R[%1~%2]"_s.arg(first).arg(first + 4), 300ms);
        m_plc.HoldReplies(true);
        Polling polling;
        for (std::chrono::milliseconds now = 30ms; now <= span; now += 30ms) {
            const int unanswered = m_rig.Status().unanswered;
            const int request = m_plc.RequestCount();
            m_rig.comm.TickChannels(30ms);
            if (m_rig.Status().unanswered <= unanswered)
                continue;
            EXPECT_TRUE(WaitUntil([&] { return m_plc.RequestCount() > request; }));
            const PeerRequest sent = m_plc.Requests().back();
            polling.sent[Describe(sent)].push_back(now);
            if (!drops(request)) {
                m_plc.Send(sent.reply);
                m_rig.AwaitVerdict();
                ++polling.replies;
            }
        }
        EXPECT_EQ(polling.sent.size(), 3);
        return polling;
    }
};

TEST_F(LostReplies, OneCostsATimeoutAndASecondOfQuiet)
{
    const Polling polling = Poll(20s, [](int request) { return request == 10; });
    EXPECT_GE(polling.LongestPause(), 3s);
    EXPECT_LE(polling.LongestPause(), 4s);
}

TEST_F(LostReplies, OneInTwentyLeavesMostOfThePollingAlone)
{
    const Polling polling = Poll(30s, [](int request) { return request % 20 == 19; });
    EXPECT_GE(polling.replies, 100);
    EXPECT_LE(polling.LongestPause(), 4s);
}

// Modbus RTU at 9600 baud, where a character takes 1.04 ms. A read of one register is 8 bytes out
// and 7 back, which take 15.6 ms on the line, or 14.8 ms if its clock is 5 % fast. The test keeps
// the time, in turns of a millisecond after each reply. Two ranges whose replies differ only in
// their values are read in turn.
// 50 ms and the reply's 7.3 ms of silence, or the gap between frames: 3.5 characters, 3.6 ms.
constexpr int kLongSilence = 58;
constexpr int kGapBetweenFrames = 4;

struct PacedRig {
    PacedRig()
    {
        plc.Set(kRegisters, 0, 1000);
        plc.Set(kRegisters, 10, 1010);
        rig.Monitor("R[40001~40001]", 0ms);
        rig.Monitor("R[40011~40011]", 0ms);
        plc.HoldReplies(true);
        request = rig.Request();
    }

    // The PLC answers the request that is out so long after it went out.
    void Answer(std::chrono::milliseconds after)
    {
        if (after > 0ms) {
            EXPECT_TRUE(rig.IsQuietFor(after));
        }
        plc.Send(request.reply);
        rig.AwaitVerdict();
    }

    // The line earns the gap with thirty replies so long after their requests.
    void Earn(std::chrono::milliseconds after)
    {
        Silences(29, after);
        Answer(after);
    }

    // ... and the next request goes out after the gap alone.
    void EarnAndAsk(std::chrono::milliseconds after)
    {
        Earn(after);
        EXPECT_EQ(Silence(), kGapBetweenFrames);
    }

    // A frame, once the terminal has fetched it.
    void Deliver(const QByteArray& frame)
    {
        plc.Send(frame);
        EXPECT_TRUE(WaitUntil([&] { return plc.IsDelivered(); }));
    }

    // A copy of the last reply, so long after the request that is out.
    void Copy(std::chrono::milliseconds after)
    {
        EXPECT_TRUE(rig.IsQuietFor(after));
        Deliver(previous.reply);
    }

    // The milliseconds of silence until the next request, which is then the one out.
    int Silence()
    {
        const int before = plc.RequestCount();
        for (int silence = 1; silence <= 100; ++silence) {
            if (!rig.IsQuietFor(1ms)) {
                EXPECT_TRUE(WaitUntil([&] { return plc.RequestCount() > before; }));
                previous = std::exchange(request, plc.Requests()[before]);
                return silence;
            }
        }
        throw std::runtime_error("No request went out");
    }

    std::vector<int> Silences(int replies, std::chrono::milliseconds after)
    {
        std::vector<int> silences;
        while (std::ssize(silences) < replies) {
            Answer(after);
            silences.push_back(Silence());
        }
        return silences;
    }

    bool ShowsEachRangesValue() const
    {
        return rig.Variable("R40001")->Read16() == 1000 && rig.Variable("R40011")->Read16() == 1010;
    }

    ModbusServer plc{Wire::Serial, 1000};
    Rig rig{plc, PlcType::Modbus};
    PeerRequest request;
    PeerRequest previous;
};

// Thirty replies no sooner than the line can carry them earn the gap.
TEST(LineSpeed, OnlyALineThatKeepsToItsSpeedEarnsTheGapBetweenFrames)
{
    const std::pair<std::chrono::milliseconds, bool> cases[] = {
        {30ms, true},  // a turn later
        {15ms, true},  // as soon as a line may
        {14ms, false}, // sooner
        {0ms, false},  // at once, as from a simulator on a pseudo-terminal
    };
    for (const auto& [after, earns] : cases) {
        PacedRig line;
        std::vector<int> expected(33, kLongSilence);
        if (earns)
            std::fill(expected.begin() + 29, expected.end(), kGapBetweenFrames);
        EXPECT_EQ(line.Silences(33, after), expected) << after;
        EXPECT_TRUE(line.ShowsEachRangesValue());
    }
}

// Once the gap is earned, a copy of a reply that comes sooner than the next reply could is thrown
// away, and the next reply taken; that, and bytes while no request is out, bring back the long
// silence for good.
TEST(LineSpeed, ACopyOrBytesOutOfTurnTakeTheGapAwayForGood)
{
    for (const bool copies : {true, false}) {
        PacedRig line;
        line.Earn(30ms);
        if (copies) {
            EXPECT_EQ(line.Silence(), kGapBetweenFrames);
            line.Copy(0ms);
            line.Answer(30ms);
            EXPECT_TRUE(line.ShowsEachRangesValue());
        } else {
            line.plc.Send("unasked");
            EXPECT_TRUE(WaitUntil([&] { return line.rig.Status().protocolErrors == 1; }));
        }
        EXPECT_EQ(line.Silence(), kLongSilence) << copies;
        EXPECT_THAT(line.Silences(5, 30ms), testing::Each(kLongSilence)) << copies;
        EXPECT_TRUE(line.ShowsEachRangesValue());
    }
}

// A line that starts repeating its replies once it has earned the gap, and sends a copy ahead of
// the true reply: the first copy cannot be told from a reply, but once a reply has come too soon,
// neither it nor a copy of it is taken for the request that is out, nor for any later one.
TEST(LineSpeed, AfterAReplyTooSoonNeitherItNorACopyOfItIsTaken)
{
    PacedRig line;
    line.EarnAndAsk(30ms);
    line.Copy(30ms); // in the time a reply could take
    line.rig.AwaitVerdict();

    EXPECT_EQ(line.Silence(), kGapBetweenFrames);
    const QByteArray late = line.previous.reply; // the true reply to the request before
    line.Deliver(late);
    EXPECT_TRUE(line.rig.IsQuietFor(30ms));
    line.Deliver(late); // its copy
    line.Answer(0ms);

    const bool asksFirst = line.request.bytes.at(3) == 0; // the register's low byte
    EXPECT_EQ(line.rig.Variable(asksFirst ? u"R40001"_s : u"R40011"_s)->Read16(),
              asksFirst ? 1000 : 1010);
    EXPECT_EQ(line.Silence(), kLongSilence);

    // The line has kept to its speed, so what comes sooner than it allows is still no reply.
    line.Copy(0ms);
    line.Answer(30ms);
    EXPECT_TRUE(line.ShowsEachRangesValue());
}

// A PLC that takes its time to answer: a copy that comes sooner than it has ever answered, though
// the line could have carried it, is no reply either.
TEST(LineSpeed, ACopySoonerThanThePlcEverAnsweredIsNoReply)
{
    PacedRig line;
    line.EarnAndAsk(40ms);
    line.Copy(20ms);
    line.Answer(20ms);
    EXPECT_TRUE(line.ShowsEachRangesValue());
    EXPECT_EQ(line.Silence(), kLongSilence);

    // Without the gap, the PLC may answer as soon as the line lets it.
    line.Answer(16ms);
    EXPECT_EQ(line.Silence(), kLongSilence);
}

// Bytes that the terminal has not heard, from before its first request.
TEST_F(Terminal, WhatWaitsOnTheLineIsDroppedBeforeARequest)
{
    m_plc.Set(kRegisters, 0, 7);
    m_rig.Monitor("R[40001~40001]");
    m_plc.Send(QByteArray::fromHex("0103020063F86D")); // the value 99
    m_rig.Exchange();
    EXPECT_EQ(m_rig.Variable("R40001")->Read16(), 7);
}

} // namespace
} // namespace tessaro::runner
