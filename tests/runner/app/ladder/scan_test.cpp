#include "tests/runner/app/ladder/ladder_fixture.h"
#include "tests/support/events.h"
#include "tests/support/peers/modbus_server.h"

namespace tessaro::runner {
namespace {

using enum LdElementType;

TEST_F(LadderRun, EdgesRememberTheLastScanThatReachedThem)
{
    const struct {
        LadderDrawing drawing;
        std::string a; // scan by scan
        std::string b;
        std::string coil;
    } kCases[] = {
        {{" a ^ 0"}, "1100110", "0000000", "1000100"},
        {{" a v 0"}, "0110010", "0000000", "0001001"},
        {{" a ^|1", "     0"}, "0110", "0000", "0100"},  // evaluated once for both coils
        {{" b -|0", " a ^"}, "01111", "01100", "01110"}, // passed over while b has power
        // In a ring of junctions, an edge judges the power that reaches it once the ring stands
        // still, and no branch into a ring is passed over.
        {{" - A|- -| ", "     a|v 0", " - a -"}, "1101", "0000", "0010"},
        {{" - A|- -| ", "     a|^ 0", " - a -"}, "011101", "000000", "110011"},
        {{" - A|- - - -| ", " a|  - a|v - 0", "   - - a"}, "1101", "0000", "0010"},
        {{" - A|- - - -| ", " a|  - a|^ - 0", "   - - a"}, "011101", "000000", "110011"},
        {{" A -|- -|1", "     ^|a", " b - - 0"}, "01010", "01010", "11010"},
        {{" a|- - -|1", "  |b v -", "   0"}, "100", "100", "110"}, // back along the wire
    };
    for (const auto& [drawing, a, b, coil] : kCases) {
        LdRunScript script = Compile(DrawStep(drawing)).value();
        std::string seen;
        for (std::size_t scan = 0; scan < a.size(); ++scan) {
            SetBit(0, 0, a[scan] == '1');
            SetBit(0, 1, b[scan] == '1');
            script.RunLadderScan();
            seen += Bit(1, 0) ? '1' : '0';
        }
        EXPECT_EQ(seen, coil) << drawing.front();
    }
}

TEST_F(LadderRun, StepsRunInOrderAndKeepTheirJunctionsApart)
{
    LdRunScript script = Compile(DrawStep({" a|[", " b"}), LdStep{}, DrawStep({" c|[", " d"}),
                                 MakeRung("@D2 == 1", Coil, "@D1.0"))
                             .value();
    SetBit(0, 1, true);
    script.RunLadderScan();
    EXPECT_TRUE(Bit(1, 0));
    script.RunLadderScan();
    EXPECT_FALSE(Bit(1, 0));
    EXPECT_EQ(Word(2), 2);
}

TEST_F(LadderRun, ComparisonsAreUnsigned)
{
    const std::pair<QString, std::string> kCases[] = {
        {"<", "100"}, {"<=", "110"}, {"==", "010"}, {">=", "011"}, {">", "001"}, {"<>", "101"},
    };
    for (const auto& [comparison, expected] : kCases) {
        LdRunScript script = Compile(MakeRung("@D5" + comparison + "0x1f", Coil, "@D1.0")).value();
        std::string seen;
        for (const int value : {30, 31, 65535}) {
            SetWord(5, value);
            script.RunLadderScan();
            seen += Bit(1, 0) ? '1' : '0';
        }
        EXPECT_EQ(seen, expected) << qPrintable(comparison);
    }
}

TEST_F(LadderRun, ArithmeticKeepsTheLowWord)
{
    const std::pair<QString, int> kCases[] = {
        {"+ 65535 1", 0}, {"- 3 5", 65534},     {"* 65535 65535", 1}, {"* @D9 2", 198},
        {"/ 7 2", 3},     {"/ 65534 2", 32767}, {"/ 7 0", 0},         {"Move 0x12345", 0x2345},
    };
    for (const auto& [operation, result] : kCases) {
        SetWord(9, 99);
        ASSERT_TRUE(Execute(operation + " @D9"));
        EXPECT_EQ(Word(9), result) << qPrintable(operation);
    }
}

TEST_F(LadderRun, SetAndResetActOnlyWithPower)
{
    LdRunScript script = Compile(MakeRung("@D0 == 1", Function, "SetCoil @D1.9"),
                                 MakeRung("@D0 == 2", Function, "ResetCoil @D1.9"))
                             .value();
    for (const auto& [command, bit] : {std::pair{0, false}, {1, true}, {0, true}, {2, false}}) {
        SetWord(0, command);
        script.RunLadderScan();
        EXPECT_EQ(Bit(1, 9), bit);
    }
}

TEST_F(LadderRun, ALiteralTakesNoWrite)
{
    Compile(MakeRung("1", Coil, "0"), MakeRung("1", Function, "SetCoil 1"),
            MakeRung("1", Function, "Move 7 0"), MakeRung("1", Function, "+ 1 2 0x1"))
        .value()
        .RunLadderScan();
    for (int word = 0; word < kInternalWords; ++word)
        ASSERT_EQ(Word(word), 0) << word;
}

TEST_F(LadderRun, OneBadStepStopsThemAll)
{
    const LdCheckerForProj checker(m_dataSet);
    LdPage script;
    script.checker = &checker;
    script.steps.push_back(DrawStep({" ["}));
    script.steps.push_back(DrawStep({" a"}));
    ASSERT_FALSE(ValidateLdPage(script));

    CompilePageLadder(script, m_communication, MonitorScope::Background).RunLadderScan();
    EXPECT_EQ(Word(2), 0);
}

TEST_F(LadderRun, AScriptWorksOnAPlcAndOutlivesItsBlocks)
{
    ModbusServer plc(Wire::Tcp);
    plc.Set(kRegisters, 1, 41);
    const int channel = plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus).id;
    m_dataSet = {{1, 1, "R", 40001, 4}, {1, 1, "C", 1, 8}};
    ASSERT_THAT(m_communication.BuildRuntimeChannels(GetChannelInfoManager()), testing::IsEmpty());

    const auto compile = [this] {
        return Compile(MakeRung("1.1.R40002 == 41", Coil, "1.1.C3"),
                       MakeRung("1", Function, "Move 1.1.R40002 @D2"),
                       MakeRung("1.1.C1", Coil, "@D3.0"))
            .value();
    };
    SetWord(2, 99);
    SetBit(3, 0, true);
    compile().RunLadderScan();
    EXPECT_EQ(Word(2), 99) << "a source that is not polled is not a zero";
    EXPECT_TRUE(Bit(3, 0)) << "a step that reads a value never polled waits for it";

    m_communication.AddMonitorTasks(m_dataSet, MonitorScope::Page);
    LdRunScript script = compile();
    m_communication.StartChannelThreads();
    EXPECT_TRUE(WaitUntil([&] {
        script.RunLadderScan();
        return plc.Get(kCoils, 2) == 1;
    }));

    m_communication.RemoveMonitorTasks(MonitorScope::Page);
    m_communication.CloseChannels();
    SetWord(2, 0);
    script.RunLadderScan();
    EXPECT_EQ(Word(2), 41);
    GetChannelInfoManager().RemoveChannel(channel);
}

bool IsWrite(const PeerRequest& request)
{
    constexpr int kFunctionCode = 7; // after the Modbus TCP header
    return QByteArray("\x05\x06\x0f\x10", 4).contains(request.bytes.at(kFunctionCode));
}

TEST_F(LadderRun, AStepWaitsForThePlcValuesThatItReads)
{
    ModbusServer plc(Wire::Tcp);
    plc.Set(kRegisters, 0, 7);
    plc.Set(kCoils, 0, 1);
    plc.Set(kCoils, 4, 1);
    const int channel = plc.AddChannelTo(GetChannelInfoManager(), PlcType::Modbus).id;
    m_dataSet = {{1, 1, "R", 40001, 12}, {1, 1, "C", 1, 8}};
    ASSERT_THAT(m_communication.BuildRuntimeChannels(GetChannelInfoManager()), testing::IsEmpty());
    m_communication.AddMonitorTasks(m_dataSet, MonitorScope::Page);

    LdStep rising;
    PlaceLdElement(rising, 0, 0, MakeLdElement(ACondition, "1.1.C1"));
    PlaceLdElement(rising, 1, 0, MakeLdElement(PositiveEdge));
    PlaceLdElement(rising, 2, 0, MakeLdElement(Function, "SetCoil @D3.0"));
    LdRunScript script = Compile(MakeRung("1", Function, "Move 1.1.R40001 1.1.R40012"),
                                 MakeRung("1.1.C1", Coil, "1.1.C5"), std::move(rising),
                                 MakeRung("1", Function, "Move 5 @D4"))
                             .value();

    // The first read goes unanswered until it times out, and the terminal turns to the next job.
    plc.HoldReplies(true);
    m_communication.StartChannelThreads();
    ASSERT_TRUE(WaitUntil([&] {
        script.RunLadderScan();
        return plc.RequestCount() >= 2;
    }));
    EXPECT_EQ(Word(4), 5) << "a step on the internal memory runs at once";

    const auto answered = std::chrono::steady_clock::now();
    plc.HoldReplies(false);
    EXPECT_TRUE(WaitUntil([&] {
        script.RunLadderScan();
        return plc.Get(kRegisters, 11) == 7;
    }));
    for (const PeerRequest& request : plc.Requests())
        EXPECT_FALSE(IsWrite(request) && request.time < answered)
            << request.bytes.toHex(' ').toStdString();
    EXPECT_EQ(plc.Get(kCoils, 4), 1);
    EXPECT_FALSE(Bit(3, 0)) << "the first value read is no rising edge";

    plc.Set(kCoils, 0, 0);
    EXPECT_TRUE(WaitUntil([&] {
        script.RunLadderScan();
        return plc.Get(kCoils, 4) == 0;
    }));
    plc.Set(kCoils, 0, 1);
    EXPECT_TRUE(WaitUntil([&] {
        script.RunLadderScan();
        return Bit(3, 0);
    }));

    m_communication.RemoveMonitorTasks(MonitorScope::Page);
    m_communication.CloseChannels();
    GetChannelInfoManager().RemoveChannel(channel);
}

} // namespace
} // namespace tessaro::runner
