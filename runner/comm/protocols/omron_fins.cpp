#include "runner/comm/protocols/omron_fins.h"

#include "runner/comm/protocols/wire.h"

namespace tessaro::runner {
namespace {

constexpr int kReadMemory = 0x0101;
constexpr int kWriteMemory = 0x0102;

// A reply is the header of ten bytes, the command, the end code and the data.
constexpr int kEndCodeAt = 12;
constexpr int kDataAt = 14;

// The code of an area's bits; that of its words has the top bit set as well.
int AreaCode(QStringView area)
{
    if (area == u"W")
        return 0x31;
    if (area == u"H")
        return 0x32;
    return area == u"A" ? 0x33 : 0x02;
}
constexpr int kWordAccess = 0x80;

// The header without its first byte, which tells a command from a reply. Both nodes are CPUs on the
// local network.
QByteArray Route(int toNode, int fromNode, int serviceId)
{
    constexpr int kGatewayCount = 2;
    return Bytes({0, kGatewayCount, 0, toNode, 0, 0, fromNode, 0, serviceId});
}
constexpr int kCommandWantingReply = 0x80;

} // namespace

ProtocolOmronCj::ProtocolOmronCj(std::uint8_t localNode)
    : Protocol(PlcType::OmronCj,
               {.mostWordsRead = (kReceiveCapacity - 1 - kDataAt) / 2,
                .mostWordsWritten = 0xFF,
                .numbersRequests = true})
    , m_localNode(localNode)
{
}

std::shared_ptr<CacheVariateBlock> ProtocolOmronCj::NewBlock(const TaskTarget& range) const
{
    return std::make_shared<CacheVariateBlock>(DataSize(range), ByteOrder::HighFirstBitsByValue);
}

QByteArray ProtocolOmronCj::BuildRead(const TaskTarget& target)
{
    return Request(kReadMemory, target, false);
}

QByteArray ProtocolOmronCj::BuildWrite(const TaskTarget& target, const DataValue& value)
{
    const QByteArray head = Request(kWriteMemory, target, value.IsBit());
    if (value.IsBit())
        return head + Bytes({value.number != 0});

    // A text is written with its first character in the low byte, though it is read the other way
    // round. PLC programs may count on either.
    const QByteArray words = RegisterBytes(value);
    return head + (value.IsText() ? SwapPairs(words) : words);
}

Reply ProtocolOmronCj::ParseRead(const QByteArray& received, const TaskTarget& target) const
{
    if (const Verdict verdict = CheckHead(received, kReadMemory, target.station);
        verdict != Verdict::Complete)
        return {verdict};
    const int size = kDataAt + DataSize(target);
    if (received.size() != size)
        return {received.size() < size ? Verdict::Incomplete : Verdict::Garbled};
    return {Verdict::Complete, received.sliced(kDataAt)};
}

Verdict ProtocolOmronCj::ParseWrite(const QByteArray& received, const TaskTarget& target) const
{
    return CheckHead(received, kWriteMemory, target.station);
}

QByteArray ProtocolOmronCj::Request(int command, const TaskTarget& target, bool bitAccess)
{
    return Bytes({kCommandWantingReply}) + Route(target.station, m_localNode, ++m_serviceId)
        + WordBytes(command) + Bytes({AreaCode(target.area) | (bitAccess ? 0 : kWordAccess)})
        + WordBytes(target.start) + Bytes({bitAccess ? target.bit : 0}) + WordBytes(target.count);
}

Verdict ProtocolOmronCj::CheckHead(const QByteArray& received, int command, int station) const
{
    if (received.size() < kDataAt)
        return Verdict::Incomplete;
    if (!received.sliced(1).startsWith(Route(m_localNode, station, m_serviceId)
                                       + WordBytes(command)))
        return Verdict::Garbled;
    return WordAt(received, kEndCodeAt) == 0 ? Verdict::Complete : Verdict::Refused;
}

} // namespace tessaro::runner
