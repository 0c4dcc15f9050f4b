#include "runner/comm/protocols/fatek.h"

#include "runner/comm/protocols/wire.h"

namespace tessaro::runner {
namespace {

constexpr char kReadBits[] = "44";
constexpr char kWriteBits[] = "45";
constexpr char kReadRegisters[] = "46";
constexpr char kWriteRegisters[] = "47";

// A reply is STX, station(2), command(2), error digit, data, sum(2), ETX.
constexpr int kErrorAt = 5;
constexpr int kDataAt = 6;
constexpr int kTailSize = 3;

// Expects a reply to the command with so many characters of data, and gives those.
Reply Answer(const QByteArray& received, int station, const char* command, int size)
{
    const std::optional<QByteArray> frame = FindFrame(received, kStx, kEtx);
    if (!frame)
        return {Verdict::Incomplete};
    if (frame->size() < kDataAt + kTailSize)
        return {Verdict::Garbled};

    const QByteArray body = frame->chopped(kTailSize);
    if (FromHex(frame->sliced(body.size(), 2)) != Bytes({ByteSum(body)})
        || FromHex(body.sliced(1, 4)) != Bytes({station}) + FromHex(command))
        return {Verdict::Garbled};
    if (body[kErrorAt] != '0')
        return {Verdict::Refused};
    if (body.size() != kDataAt + size)
        return {Verdict::Garbled};
    return {Verdict::Complete, body.sliced(kDataAt)};
}

QByteArray PackBits(const QByteArray& characters)
{
    QByteArray bytes((characters.size() + 7) / 8, '\0');
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters[i] != '0')
            bytes[i / 8] = static_cast<char>(bytes[i / 8] | 1 << i % 8);
    }
    return bytes;
}

} // namespace

ProtocolFatek::ProtocolFatek()
    : Protocol(PlcType::Fatek, {.mostBitsRead = 256, .mostWordsRead = 64, .mostWordsWritten = 64})
{
}

QByteArray ProtocolFatek::BuildRead(const TaskTarget& target)
{
    return Request(IsBitArea(target) ? kReadBits : kReadRegisters, target, {});
}

QByteArray ProtocolFatek::BuildWrite(const TaskTarget& target, const DataValue& value)
{
    if (value.IsBit())
        return Request(kWriteBits, target, value.number != 0 ? "1" : "0");
    return Request(kWriteRegisters, target, ToHex(RegisterBytes(value)));
}

Reply ProtocolFatek::ParseRead(const QByteArray& received, const TaskTarget& target) const
{
    if (IsBitArea(target)) {
        const Reply reply = Answer(received, target.station, kReadBits, target.count);
        return {reply.verdict, PackBits(reply.data)};
    }
    const Reply reply = Answer(received, target.station, kReadRegisters, 4 * target.count);
    return {reply.verdict, FromHex(reply.data)};
}

Verdict ProtocolFatek::ParseWrite(const QByteArray& received, const TaskTarget& target) const
{
    const char* command = IsBitArea(target) ? kWriteBits : kWriteRegisters;
    return Answer(received, target.station, command, 0).verdict;
}

QByteArray ProtocolFatek::Request(const char* command, const TaskTarget& target,
                                  const QByteArray& data) const
{
    const QByteArray address = target.area.toLatin1()
        + QByteArray::number(target.start).rightJustified(IsBitArea(target) ? 4 : 5, '0');

    // To the PLC, the count "00" means 256.
    const QByteArray body = kStx + ToHex(Bytes({target.station})) + command
        + ToHex(Bytes({target.count})) + address + data;
    return body + ToHex(Bytes({ByteSum(body)})) + kEtx;
}

} // namespace tessaro::runner
