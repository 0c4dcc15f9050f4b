#include "runner/comm/protocols/protocol_factory.h"
#include "tests/fuzz/fuzzing.h"

// Three bytes choose a range, and the rest is what every protocol hears in reply to reading it and
// to writing its start.

namespace tessaro {
namespace {

using namespace runner;

void Read(Protocol& protocol, const TaskTarget& range, const QByteArray& heard)
{
    for (const TaskTarget& part : protocol.SplitRead(range)) {
        protocol.BuildRead(part);
        const Reply reply = protocol.ParseRead(heard, part);
        if (reply.verdict != Verdict::Complete)
            continue;
        if (reply.data.size() != protocol.DataSize(part))
            qFatal("A reply of another size was accepted");
        protocol.NewBlock(range)->StoreBlockData(reply.data);
    }
}

void Write(Protocol& protocol, TaskTarget target, const QByteArray& heard)
{
    for (const DataValue& value :
         {DataValue::Bit(true), DataValue{DataTypeMask::DoubleWord, 0x01020304},
          DataValue::Text("abc", target.count)}) {
        target.count = WriteCount(value);
        target.bit = -1;
        if (protocol.CanWrite(target, value)) {
            protocol.BuildWrite(target, value);
            protocol.ParseWrite(heard, target);
        }
    }
}

} // namespace

void Fuzz(const QByteArray& input, const ScratchFolder&)
{
    using enum PlcType;
    constexpr int kChoiceSize = 3;

    if (input.size() < kChoiceSize)
        return;
    const auto choice = [&](int index) { return static_cast<std::uint8_t>(input[index]); };
    const QByteArray heard = input.sliced(kChoiceSize);

    for (const PlcType type : {Fatek, FxSerial, OmronCj, Delta, Xinje, Modbus}) {
        const std::span areas = CreateTerminationHelper(type)->GetAreaTable();
        const MemoryArea& area = areas[choice(0) % areas.size()];
        const TaskTarget range{1, area.name.toString(), area.first + choice(1), choice(2)};
        for (const auto& protocol : {CreateSerialProtocol(type), CreateEthernetProtocol(type, 1)}) {
            if (protocol) {
                Read(*protocol, range, heard);
                Write(*protocol, range, heard);
            }
        }
    }
}

} // namespace tessaro
