#include "runner/comm/protocols/modbus.h"

#include "runner/comm/protocols/wire.h"

namespace tessaro::runner {
namespace {

constexpr int kReadCoils = 0x01;
constexpr int kReadRegisters = 0x03;
constexpr int kWriteCoil = 0x05;
constexpr int kWriteRegisters = 0x10;
constexpr int kException = 0x80;

constexpr int kCoilOn = 0xFF00;

// Sizes of messages.
constexpr int kExceptionSize = 2;
constexpr int kWriteReplySize = 5;
constexpr int kLongestMessage = 253;

QByteArray WithCrc(const QByteArray& bytes)
{
    return bytes + SwapPairs(WordBytes(ModbusCrc16(bytes)));
}

// An RTU frame has no end mark, so its function must say how long it is.
std::optional<int> RtuMessageSize(int function, int nextByte)
{
    if (function & kException)
        return kExceptionSize;
    if (function == kReadCoils || function == kReadRegisters)
        return 2 + nextByte;
    if (function == kWriteCoil || function == kWriteRegisters)
        return kWriteReplySize;
    return std::nullopt;
}

} // namespace

ProtocolModbus::ProtocolModbus(PlcType type, ChannelKind kind)
    : Protocol(type,
               {.mostBitsRead = 2000,
                .mostWordsRead = 125,
                .mostWordsWritten = 123,
                .splitsLongReads = true,
                .numbersRequests = kind == ChannelKind::Ethernet,
                .sendsStation = kind == ChannelKind::SerialPort})
    , m_type(type)
{
}

QByteArray ProtocolModbus::BuildRead(const TaskTarget& target)
{
    return Wrap(target.station,
                Bytes({IsBitArea(target) ? kReadCoils : kReadRegisters})
                    + WordBytes(AddressConvert(target)) + WordBytes(target.count));
}

QByteArray ProtocolModbus::BuildWrite(const TaskTarget& target, const DataValue& value)
{
    const QByteArray address = WordBytes(AddressConvert(target));
    if (value.IsBit()) {
        return Wrap(target.station,
                    Bytes({kWriteCoil}) + address + WordBytes(value.number != 0 ? kCoilOn : 0));
    }
    return Wrap(target.station,
                Bytes({kWriteRegisters}) + address + WordBytes(target.count)
                    + Bytes({2 * target.count}) + RegisterBytes(value));
}

Reply ProtocolModbus::ParseRead(const QByteArray& received, const TaskTarget& target) const
{
    const int size = DataSize(target);
    const QByteArray head = Bytes({IsBitArea(target) ? kReadCoils : kReadRegisters, size});
    return Answer(received, target.station, head, 2 + size);
}

Verdict ProtocolModbus::ParseWrite(const QByteArray& received, const TaskTarget& target) const
{
    const QByteArray address = WordBytes(AddressConvert(target));
    const QByteArray head = IsBitArea(target)
        ? Bytes({kWriteCoil}) + address
        : Bytes({kWriteRegisters}) + address + WordBytes(target.count);
    return Answer(received, target.station, head, kWriteReplySize).verdict;
}

int ProtocolModbus::AddressConvert(const TaskTarget& target) const
{
    static constexpr struct {
        PlcType type;
        QStringView area;
        int offset;
    } kOffsets[] = {
        {PlcType::Delta, u"M", 0x800},   {PlcType::Delta, u"D", 0x1000},
        {PlcType::Xinje, u"S", 0x5000},  {PlcType::Modbus, u"C", -1},
        {PlcType::Modbus, u"R", -40001},
    };
    for (const auto& [type, area, offset] : kOffsets) {
        if (type == m_type && area == target.area)
            return target.start + offset;
    }
    return target.start;
}

// Expects a message of this size that begins with the head, and gives what follows the head.
Reply ProtocolModbus::Answer(const QByteArray& received, int station, const QByteArray& head,
                             int size) const
{
    const auto [verdict, message] = Unwrap(station, received);
    if (verdict != Verdict::Complete)
        return {verdict};
    if (message.size() == kExceptionSize && ByteAt(message, 0) == (ByteAt(head, 0) | kException))
        return {Verdict::Refused};
    if (message.size() != size || !message.startsWith(head))
        return {Verdict::Garbled};
    return {Verdict::Complete, message.sliced(head.size())};
}

ProtocolModbSA::ProtocolModbSA(PlcType type)
    : ProtocolModbus(type, ChannelKind::SerialPort)
{
}

QByteArray ProtocolModbSA::Wrap(int station, const QByteArray& message)
{
    const QByteArray body = Bytes({station}) + message;
    return ':' + ToHex(body + Bytes({ModbusLrc(body)})) + "\r\n";
}

Reply ProtocolModbSA::Unwrap(int station, const QByteArray& received) const
{
    const std::optional<QByteArray> frame = FindFrame(received, ':', '\n');
    if (!frame)
        return {Verdict::Incomplete};
    if (frame->size() % 2 == 0 || !frame->endsWith("\r\n"))
        return {Verdict::Garbled};

    // With its LRC, a sound frame adds up to zero.
    const QByteArray body = FromHex(frame->sliced(1).chopped(2));
    if (body.size() < 2 || ByteAt(body, 0) != station || ByteSum(body) != 0)
        return {Verdict::Garbled};
    return {Verdict::Complete, body.sliced(1).chopped(1)};
}

ProtocolModbSR::ProtocolModbSR(PlcType type)
    : ProtocolModbus(type, ChannelKind::SerialPort)
{
}

QByteArray ProtocolModbSR::Wrap(int station, const QByteArray& message)
{
    return WithCrc(Bytes({station}) + message);
}

Reply ProtocolModbSR::Unwrap(int station, const QByteArray& received) const
{
    if (received.size() < 3)
        return {Verdict::Incomplete};
    const std::optional<int> size = RtuMessageSize(ByteAt(received, 1), ByteAt(received, 2));
    if (!size || ByteAt(received, 0) != station)
        return {Verdict::Garbled};
    if (received.size() < 1 + *size + 2)
        return {Verdict::Incomplete};
    if (!received.startsWith(WithCrc(received.first(1 + *size))))
        return {Verdict::Garbled};
    return {Verdict::Complete, received.sliced(1, *size)};
}

ProtocolModbTcp::ProtocolModbTcp(PlcType type)
    : ProtocolModbus(type, ChannelKind::Ethernet)
{
}

// Transaction id, protocol id, the count of the bytes that follow, unit id, message.
QByteArray ProtocolModbTcp::Wrap(int /*station*/, const QByteArray& message)
{
    return WordBytes(++m_transactionId) + WordBytes(0)
        + WordBytes(1 + static_cast<int>(message.size())) + Bytes({0}) + message;
}

Reply ProtocolModbTcp::Unwrap(int /*station*/, const QByteArray& received) const
{
    constexpr int kHeaderSize = 7;
    if (received.size() < kHeaderSize)
        return {Verdict::Incomplete};
    const int size = WordAt(received, 4) - 1;
    if (WordAt(received, 0) != m_transactionId || WordAt(received, 2) != 0 || size < 0
        || size > kLongestMessage)
        return {Verdict::Garbled};
    if (received.size() < kHeaderSize + size)
        return {Verdict::Incomplete};
    return {Verdict::Complete, received.sliced(kHeaderSize, size)};
}

} // namespace tessaro::runner
