#include "runner/comm/protocols/protocol_factory.h"
#include "tests/support/testing.h"

#include <climits>

namespace tessaro::runner {
namespace {

enum Kind { Rtu, Xinje, Delta, Tcp, Fatek, Fx, Fins };

std::unique_ptr<Protocol> Make(Kind kind)
{
    constexpr PlcType kTypes[] = {PlcType::Modbus, PlcType::Xinje, PlcType::Delta,
                                  PlcType::Modbus, PlcType::Fatek, PlcType::FxSerial,
                                  PlcType::OmronCj};
    return kind == Tcp || kind == Fins ? CreateEthernetProtocol(kTypes[kind], 10)
                                       : CreateSerialProtocol(kTypes[kind]);
}

// A read has no value.
struct Ask {
    TaskTarget target;
    std::optional<DataValue> value;

    QByteArray Build(Protocol& protocol) const
    {
        return value ? protocol.BuildWrite(target, *value) : protocol.BuildRead(target);
    }
    Reply Parse(const Protocol& protocol, const QByteArray& bytes) const
    {
        return value ? Reply{protocol.ParseWrite(bytes, target)}
                     : protocol.ParseRead(bytes, target);
    }
    bool IsPossible(const Protocol& protocol) const
    {
        return value ? protocol.CanWrite(target, *value) : !protocol.SplitRead(target).empty();
    }
};

Ask Read(const char* area, int start, int count, int station = 1)
{
    return {{station, area, start, count}};
}

Ask Write(const char* area, int start, const DataValue& value, int bit = -1)
{
    return {{1, area, start, WriteCount(value), bit}, value};
}

QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// "<" stands for STX and ">" for ETX; blanks only part the fields.
QByteArray Text(QByteArray text)
{
    return text.replace('<', '\x02').replace('>', '\x03').replace(' ', "");
}

const DataValue kOn = DataValue::Bit(true);
const DataValue kOff = DataValue::Bit(false);
const DataValue kLong{DataTypeMask::DoubleWord, 0x12345678};

TEST(Protocol, Requests)
{
    const struct {
        Kind kind;
        Ask ask;
        QByteArray frame;
    } kCases[] = {
        {Rtu, Read("C", 1, 16), Hex("01 01 0000 0010 3DC6")},
        {Rtu, Write("C", 8, kOff), Hex("01 05 0007 0000 7C0B")},
        {Rtu, Write("R", 40003, DataValue::Text("ABC", 4)),
         Hex("01 10 0002 0002 04 4142 4300 F76E")},
        {Xinje, Read("S", 0, 8), Hex("01 01 5000 0008 2CCC")},
        {Delta, Read("D", 10, 2), Text(": 01 03 100A 0002 E0\r\n")},
        {Delta, Write("M", 5, kOn), Text(": 01 05 0805 FF00 EE\r\n")},
        {Delta, Write("D", 0, {DataTypeMask::Word, 0xFFFFFFFE}),
         Text(": 01 10 1000 0001 02 FFFE DF\r\n")},
        {Tcp, Read("R", 49999, 1, 300), Hex("0001 0000 0006 00 03 270E 0001")},
        {Tcp, Write("R", 40001, kLong), Hex("0001 0000 000B 00 10 0000 0002 04 5678 1234")},
        {Fatek, Read("R", 100, 10), Text("< 01 46 0A R00100 81 >")},
        {Fatek, Read("M", 12, 256), Text("< 01 44 00 M0012 3B >")},
        {Fatek, Write("S", 7, kOn), Text("< 01 45 01 S0007 1 78 >")},
        {Fatek, Write("R", 5, DataValue::Text("ABCD", 2)), Text("< 01 47 01 R00005 4142 41 >")},
        {Fatek, Write("D", 0, kLong), Text("< 01 47 02 D00000 5678 1234 08 >")},
        {Fx, Read("M", 3, 2), Text("< E00 0000 01 > C9")},
        {Fx, Read("M", 1, 8), Text("< E00 0000 02 > CA")},
        {Fx, Read("S", 9, 7), Text("< E00 0281 02 > D5")},
        {Fx, Read("D", 10, 2), Text("< E00 4014 04 > D5")},
        {Fx, Write("M", 8, kOn), Text("< E7 0800 > 47")},
        {Fx, Write("S", 3, kOff), Text("< E8 0314 > 48")},
        {Fx, Write("D", 0, kLong), Text("< E10 4000 04 78563412 > 75")},
        {Fx, Write("D", 1, DataValue::Text("ABC", 3)), Text("< E10 4002 04 4241 0043 > 65")},
        {Fins, Read("D", 100, 10), Hex("80 00 02 000100 000A00 01 0101 82 0064 00 000A")},
        {Fins, Read("A", 0, 256), Hex("80 00 02 000100 000A00 01 0101 B3 0000 00 0100")},
        {Fins, Write("W", 10, kOn, 3), Hex("80 00 02 000100 000A00 01 0102 31 000A 03 0001 01")},
        {Fins, Write("D", 0, kLong),
         Hex("80 00 02 000100 000A00 01 0102 82 0000 00 0002 5678 1234")},
        {Fins, Write("H", 1, DataValue::Text("ABC", 3), 3),
         Hex("80 00 02 000100 000A00 01 0102 B2 0001 00 0002 4241 0043")},
    };
    for (const auto& [kind, ask, frame] : kCases) {
        const auto protocol = Make(kind);
        EXPECT_TRUE(ask.IsPossible(*protocol));
        EXPECT_EQ(ask.Build(*protocol), frame);
    }
}

TEST(Protocol, WhatDoesNotFitAFrameIsNotSentAsSomethingElse)
{
    const std::pair<Kind, Ask> kCases[] = {
        {Rtu, Read("R", 40000, 1)},
        {Rtu, Read("R", 49999, 2)},
        {Rtu, Read("C", 10001, 1)},
        {Rtu, Read("C", 1, 0)},
        {Rtu, Read("C", 1, 1, 257)},
        {Rtu, Read("D", 1, 1)},
        {Rtu, Write("R", 40001, kOn, 0)},
        {Rtu, Write("C", 1, DataValue::Word(1))},
        {Tcp, Write("R", 40001, DataValue::Text("", 247))},
        {Tcp, Write("R", 40001, DataValue::Text("", 0))},
        {Tcp, Write("R", 40001, {DataTypeMask::Any})},
        {Delta, Write("S", 0x805, kOn)},
        {Xinje, Write("D", 0x10000, kLong)},
        {Fatek, Read("M", 0, 257)},
        {Fatek, Read("R", INT_MAX, 2)},
        {Fatek, Write("R", 0, DataValue::Text("", 512))},
        {Fx, Read("D", 0, 128)},
        {Fx, Read("M", 5119, 2)},
        {Fx, Write("M", 5120, kOn)},
        {Fx, Write("D", -1, kLong)},
        {Fx, Write("D", 0, DataValue::Text("", 255))},
        {Fins, Read("D", 0, 505)},
        {Fins, Write("D", 0, kOn, 16)},
        {Fins, Write("D", 0, kOn)},
        {Fins, Write("D", 0, DataValue::Text("", 511))},
    };
    for (const auto& row : kCases)
        EXPECT_FALSE(row.second.IsPossible(*Make(row.first))) << "row " << &row - kCases;
}

TEST(Protocol, FxAsksForEveryByteThatARangeOfBitsTouches)
{
    const auto fx = Make(Fx);
    for (int start = 0; start < 8; ++start) {
        for (int count = 1; count <= 256; ++count) {
            const int spare = fx->DataSize({1, "M", start, count}) - ((start + count - 1) / 8 + 1);
            EXPECT_THAT(spare, testing::AnyOf(0, 1)) << start << ' ' << count;
        }
    }
}

struct ReplyCase {
    Kind kind;
    Ask ask;
    QByteArray bytes;
    Verdict verdict;
    QByteArray data;
};

std::vector<ReplyCase> Replies()
{
    using enum Verdict;
    const QByteArray data = Hex("1234 5678");
    const QByteArray fins = Hex("C0 00 02 000A00 000100 01");
    const Ask r = Read("R", 40001, 2);
    const Ask d = Read("D", 0, 2);
    return {
        {Rtu, r, Hex("01 03 04 1234 5678 8107"), Complete, data},
        {Rtu, r, Hex("01 83 02 C0F1"), Refused},
        {Rtu, r, Hex("02 03 04 1234 5678 B207"), Garbled},
        {Rtu, r, Hex("01 03 02 1234 B533"), Garbled},
        {Rtu, Read("C", 1, 10), Hex("01 01 02 0502 3B6D"), Complete, Hex("0502")},
        {Rtu, Read("R", 40001, 1), Hex("01 01 02 0502 3B6D"), Garbled},
        {Rtu, Write("C", 8, kOn), Hex("01 05 0007 FF00 3DFB"), Complete},
        {Rtu, Write("R", 40001, kLong), Hex("01 10 0000 0002 41C8"), Complete},
        {Rtu, Write("R", 40001, kLong), Hex("01 10 0001 0002 1008"), Garbled},
        {Delta, d, Text(": 01 03 04 1234 5678 E4\r\n"), Complete, data},
        {Delta, d, Text("\n:1 : 01 03 04 1234 5678 e4\r\n"), Complete, data},
        {Delta, d, Text(": 01 83 02 7A\r\n"), Refused},
        {Delta, d, Text(": 02 03 04 1234 5678 E3\r\n"), Garbled},
        {Delta, d, Text(":\r\n"), Garbled},
        {Delta, Write("M", 5, kOn), Text(": 01 05 0805 FF00 EE\r\n"), Complete},
        {Tcp, r, Hex("0001 0000 0007 FF 03 04 1234 5678"), Complete, data},
        {Tcp, r, Hex("0001 0000 0003 00 83 02"), Refused},
        {Tcp, r, Hex("0002 0000 0007 00 03 04 1234 5678"), Garbled},
        {Tcp, r, Hex("0001 0000 0005 00 03 04 1234"), Garbled},
        {Tcp, r, Hex("0001 0000 0009 00 03 04 1234 5678 9ABC"), Garbled},
        {Tcp, r, Hex("0001 0000 0000 00"), Garbled},
        {Tcp, r, Hex("0001 0000 FFFF 00"), Garbled},
        {Fatek, d, Text("< 01 46 0 1234 5678 A1 >"), Complete, data},
        {Fatek, d, Text("< 01 46 2 FF >"), Refused},
        {Fatek, d, Text("< 02 46 0 1234 5678 A2 >"), Garbled},
        {Fatek, d, Text("<>"), Garbled},
        {Fatek, Read("M", 0, 3), Text("< 01 44 0 101 8D >"), Complete, Hex("05")},
        {Fatek, Read("D", 0, 1), Text("< 01 44 0 1010 BD >"), Garbled},
        {Fatek, Write("D", 0, kLong), Text("< 01 47 0 FE >"), Complete},
        {Fatek, Write("D", 0, kLong), Text("< 01 47 2 00 >"), Refused},
        {Fx, d, Text("< 3412 7856 > A7"), Complete, Hex("3412 7856")},
        {Fx, d, Text("< 3412 > CD"), Garbled},
        {Fx, d, Hex("15"), Garbled},
        {Fx, Write("M", 0, kOn), Hex("06"), Complete},
        {Fx, Write("M", 0, kOn), Hex("15"), Refused},
        {Fins, d, fins + Hex("0101 0000 1234 5678"), Complete, data},
        {Fins, d, fins + Hex("0101 0401"), Refused},
        {Fins, d, fins + Hex("0101 0000 1234 5678 00"), Garbled},
        {Fins, d, fins.chopped(1) + Hex("00 0101 0000 1234 5678"), Garbled},
        {Fins, Write("D", 0, kLong), fins + Hex("0102 0000"), Complete},
        {Fins, Write("D", 0, kLong), fins + Hex("0101 0000"), Garbled},
    };
}

TEST(Protocol, AReplyIsJudgedOnceItIsWhole)
{
    for (const auto& [kind, ask, bytes, verdict, data] : Replies()) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const auto protocol = Make(kind);
        ask.Build(*protocol);
        const Reply reply = ask.Parse(*protocol, bytes);
        EXPECT_EQ(reply.verdict, verdict);
        EXPECT_EQ(reply.data, data);
        for (int size = 0; verdict != Verdict::Garbled && size < bytes.size(); ++size)
            EXPECT_EQ(ask.Parse(*protocol, bytes.first(size)).verdict, Verdict::Incomplete) << size;
    }
}

TEST(Protocol, NoDamagedByteOnASerialLineYieldsOtherData)
{
    for (const auto& [kind, ask, bytes, verdict, data] : Replies()) {
        if (kind == Tcp || kind == Fins || verdict != Verdict::Complete)
            continue;
        const auto protocol = Make(kind);
        for (int position = 0; position < bytes.size(); ++position) {
            QByteArray damaged = bytes;
            for (int byte = 0; byte < 256; ++byte) {
                damaged[position] = static_cast<char>(byte);
                const Reply reply = ask.Parse(*protocol, damaged);
                ASSERT_TRUE(reply.verdict != Verdict::Complete || reply.data == data)
                    << testing::PrintToString(damaged);
            }
        }
    }
}

TEST(Protocol, RequestNumbersCountUpAndWrap)
{
    const auto tcp = Make(Tcp);
    const auto fins = Make(Fins);
    for (int request = 1; request < 256; ++request) {
        Read("C", 1, 1).Build(*tcp);
        Write("D", 0, kLong).Build(*fins);
    }
    EXPECT_EQ(Read("C", 1, 1).Build(*tcp).first(2), Hex("0100"));
    EXPECT_EQ(Read("D", 0, 1).Build(*fins).at(9), 0);
}

} // namespace
} // namespace tessaro::runner
