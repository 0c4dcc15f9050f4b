#include "common/model/data_set.h"

#include "common/model/address_pattern.h"
#include "common/model/plc_family.h"

namespace tessaro {
namespace {

std::int64_t EndOf(const DataBlock& block)
{
    return std::int64_t{block.start} + block.count;
}

std::optional<TerminationHelper> FamilyOf(const ChannelInfoManager& channels, int channelId,
                                          int terminalId)
{
    const NodeInfo* terminal = channels.FindNodeInfo(channelId, terminalId);
    return terminal ? CreateTerminationHelper(terminal->type) : std::nullopt;
}

bool FitsBlock(const PlcAddress& address, const DataBlock& block, DataTypeMask areaTypes,
               DataTypeMask type)
{
    const bool hasNoBit = address.bit == PlcAddress::kNone;
    const std::int64_t unitsLeft = EndOf(block) - address.address;
    switch (type) {
    case DataTypeMask::Bool:
        return areaTypes == DataTypeMask::Bool ? hasNoBit : address.bit >= 0 && address.bit <= 15;
    case DataTypeMask::Word:
    case DataTypeMask::UnsignedWord:
        return hasNoBit;
    case DataTypeMask::DoubleWord:
    case DataTypeMask::UnsignedDoubleWord:
        return hasNoBit && unitsLeft >= 2;
    case DataTypeMask::Text: // one more word must follow the text
        return address.bit >= 1 && unitsLeft > (address.bit + 1) / 2;
    default:
        return false;
    }
}

} // namespace

bool DataBlock::Contains(const PlcAddress& address) const
{
    return channel == address.channel && terminal == address.terminal && area == address.area
        && !area.isEmpty() && start <= address.address && address.address < EndOf(*this);
}

QString FormatDataBlockRange(const DataBlock& block)
{
    if (block.area.isEmpty())
        return {};
    return u"%1.%2."_s.arg(block.channel).arg(block.terminal) + block.area
        + u"[%1~%2]"_s.arg(block.start).arg(EndOf(block) - 1);
}

std::optional<DataBlock> ParseDataBlockRange(QStringView text)
{
    RemoteAreaPattern head;
    PatternNumber<int> first;
    PatternNumber<int> last;
    qsizetype position = 0;
    if (!MatchSequence(text, position, PatternMultSpace(), head, PatternConst(u"["), first,
                       PatternConst(u"~"), last, PatternConst(u"]"), PatternMultSpace(),
                       PatternEndLine()))
        return std::nullopt;

    const std::int64_t count = std::int64_t{last.Value()} - first.Value() + 1;
    if (count < 1 || !std::in_range<std::uint16_t>(count))
        return std::nullopt;
    return DataBlock{head.channel.Value(), head.terminal.Value(),
                     head.area.GetMatchedText().toString(), first.Value(),
                     static_cast<std::uint16_t>(count)};
}

const DataBlock* FindDataBlock(const DataSet& dataSet, const PlcAddress& address)
{
    for (const DataBlock& block : dataSet) {
        if (block.Contains(address))
            return &block;
    }
    return nullptr;
}

void RemoveTerminalDataBlocks(DataSet& dataSet, int channelId, int terminalId)
{
    std::erase_if(dataSet, [=](const DataBlock& block) {
        return block.channel == channelId && block.terminal == terminalId;
    });
}

void RemoveChannelDataBlocks(DataSet& dataSet, int channelId)
{
    std::erase_if(dataSet, [=](const DataBlock& block) { return block.channel == channelId; });
}

void RemoveOrphanDataBlocks(DataSet& dataSet, const ChannelInfoManager& channels)
{
    std::erase_if(dataSet, [&](const DataBlock& block) {
        return !channels.FindNodeInfo(block.channel, block.terminal);
    });
}

std::optional<PlcAddress> NormalizeAddress(QStringView text, const ChannelInfoManager& channels)
{
    std::optional<PlcAddress> address = ParseAddress(text);
    if (!address)
        return std::nullopt;

    if (address->IsLocal()) {
        const bool internal = address->area.compare(kInternalArea, Qt::CaseInsensitive) == 0;
        address->area = internal ? kInternalArea.toString() : address->area.toLower();
    } else if (FamilyOf(channels, address->channel, address->terminal)) {
        address->area = TerminationHelper::NormalizeAreaName(address->area);
    } else {
        return std::nullopt;
    }
    return address;
}

DataTypeMask GetAreaTypeMask(const ChannelInfoManager& channels, int channelId, int terminalId,
                             QStringView area)
{
    const std::optional<TerminationHelper> family = FamilyOf(channels, channelId, terminalId);
    return family ? family->AreaTypeMask(area) : DataTypeMask::None;
}

bool CheckAddressAccess(const DataSet& dataSet, const PlcAddress& address,
                        const ChannelInfoManager& channels, DataTypeMask type,
                        SystemVariables systemVariables)
{
    if (address.IsLocal()) {
        if (address.area == kInternalArea)
            return CheckInternalAddress(address, type);
        return systemVariables == SystemVariables::Allowed && CheckSystemVariable(address, type);
    }

    const DataBlock* block = FindDataBlock(dataSet, address);
    const DataTypeMask areaTypes =
        GetAreaTypeMask(channels, address.channel, address.terminal, address.area);
    return block && Intersects(areaTypes, type) && FitsBlock(address, *block, areaTypes, type);
}

} // namespace tessaro
