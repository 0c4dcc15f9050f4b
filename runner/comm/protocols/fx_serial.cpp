#include "runner/comm/protocols/fx_serial.h"

#include "runner/comm/protocols/wire.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

constexpr char kRead[] = "E00";
constexpr char kWrite[] = "E10";
constexpr char kForceOn[] = "E7";
constexpr char kForceOff[] = "E8";

constexpr char kAck = 0x06;
constexpr char kNak = 0x15;

constexpr int kSumSize = 2;

// A count of bytes has two digits.
constexpr int kMostBytes = 0xFF;

// Where the areas begin in the PLC's memory, counted in bytes; M begins at 0.
constexpr int kStatesAt = 0x280;
constexpr int kRegistersAt = 0x4000;

int BitAddress(const TaskTarget& target)
{
    return (target.area == u"S" ? 8 * kStatesAt : 0) + target.start;
}

int ByteAddress(const TaskTarget& target)
{
    return target.area == u"D" ? kRegistersAt + 2 * target.start : BitAddress(target) / 8;
}

QByteArray Request(const char* command, const QByteArray& fields)
{
    const QByteArray body = command + ToHex(fields) + kEtx;
    return kStx + body + ToHex(Bytes({ByteSum(body)}));
}

} // namespace

// A range of bits can take two bytes more than its whole ones.
ProtocolFxSerial::ProtocolFxSerial()
    : Protocol(PlcType::FxSerial,
               {.mostBitsRead = 8 * (kMostBytes - 2),
                .mostWordsRead = kMostBytes / 2,
                .mostWordsWritten = kMostBytes / 2,
                .sendsStation = false})
{
}

std::shared_ptr<CacheVariateBlock> ProtocolFxSerial::NewBlock(const TaskTarget& range) const
{
    const int bitOffset = IsBitArea(range) ? range.start % 8 : 0;
    return std::make_shared<CacheVariateBlock>(DataSize(range), ByteOrder::LowFirst, bitOffset);
}

int ProtocolFxSerial::DataSize(const TaskTarget& target) const
{
    if (!IsBitArea(target))
        return Protocol::DataSize(target);

    // A byte for a ragged start, one for a ragged count, and the whole bytes after the first
    // boundary (the shift rounds down). That may be one to spare, or one short of those touched.
    const int offset = target.start % 8;
    const int leading = (8 - offset) % 8;
    const int usual = (offset != 0) + (target.count % 8 != 0) + ((target.count - leading) >> 3);
    const int touched = (offset + target.count + 7) / 8;
    return std::max(usual, touched);
}

// A frame for M5120 and up would be that for S0 and up.
bool ProtocolFxSerial::CanAddress(const TaskTarget& target) const
{
    return Protocol::CanAddress(target)
        && (target.area != u"M" || target.start + target.count <= 8 * kStatesAt);
}

QByteArray ProtocolFxSerial::BuildRead(const TaskTarget& target)
{
    return Request(kRead, WordBytes(ByteAddress(target)) + Bytes({DataSize(target)}));
}

QByteArray ProtocolFxSerial::BuildWrite(const TaskTarget& target, const DataValue& value)
{
    if (value.IsBit()) {
        return Request(value.number != 0 ? kForceOn : kForceOff,
                       SwapPairs(WordBytes(BitAddress(target))));
    }
    return Request(kWrite,
                   WordBytes(ByteAddress(target)) + Bytes({DataSize(target)})
                       + SwapPairs(RegisterBytes(value)));
}

Reply ProtocolFxSerial::ParseRead(const QByteArray& received, const TaskTarget& target) const
{
    // A lone byte has no checksum, so a NAK may as well be noise ahead of the reply.
    if (received.startsWith(kNak))
        return {Verdict::Garbled};
    const std::optional<QByteArray> frame = FindFrame(received, kStx, kEtx, kSumSize);
    if (!frame)
        return {Verdict::Incomplete};

    const QByteArray body = frame->sliced(1).chopped(kSumSize);
    const QByteArray digits = body.chopped(1);
    if (digits.size() != 2 * DataSize(target)
        || FromHex(frame->last(kSumSize)) != Bytes({ByteSum(body)}))
        return {Verdict::Garbled};
    return {Verdict::Complete, FromHex(digits)};
}

Verdict ProtocolFxSerial::ParseWrite(const QByteArray& received, const TaskTarget&) const
{
    if (received.isEmpty())
        return Verdict::Incomplete;
    if (received.startsWith(kAck))
        return Verdict::Complete;
    return received.startsWith(kNak) ? Verdict::Refused : Verdict::Garbled;
}

} // namespace tessaro::runner
