#pragma once

#include "common/model/channel_info.h"
#include "common/model/plc_address.h"

#include <optional>
#include <vector>

namespace tessaro {

/// A range of PLC memory that is polled. Its text form is "1.2.D[100~109]".
struct DataBlock {
    int channel = 0;
    int terminal = 0;
    QString area;
    int start = 0;
    std::uint16_t count = 0;     ///< bits of a bit area, words of a word area
    std::uint16_t elapse = 1000; ///< the sample period in milliseconds

    bool Contains(const PlcAddress& address) const;

    bool operator==(const DataBlock&) const = default;
};

/// All that a page, or the background, polls. An address outside it is not valid there.
using DataSet = std::vector<DataBlock>;

/// Empty for a block without an area.
QString FormatDataBlockRange(const DataBlock& block);

/// A block with the default period. Nothing for a range that runs backwards or has a number too
/// large for its field.
std::optional<DataBlock> ParseDataBlockRange(QStringView text);

/// The first block that holds the address.
const DataBlock* FindDataBlock(const DataSet& dataSet, const PlcAddress& address);

void RemoveTerminalDataBlocks(DataSet& dataSet, int channelId, int terminalId);
void RemoveChannelDataBlocks(DataSet& dataSet, int channelId);

/// Removes the blocks whose channel or terminal no longer exists.
void RemoveOrphanDataBlocks(DataSet& dataSet, const ChannelInfoManager& channels);

/// Parses an address and spells its area as the project does. A PLC address needs a terminal of a
/// known family.
std::optional<PlcAddress> NormalizeAddress(QStringView text, const ChannelInfoManager& channels);

/// What an area of a terminal can be read as; none when either is unknown.
DataTypeMask GetAreaTypeMask(const ChannelInfoManager& channels, int channelId, int terminalId,
                             QStringView area);

/// System variables can be read but not written, so only a reader allows them.
enum class SystemVariables : bool { Refused, Allowed };

/// Whether a value of the type may be accessed at the address: the test behind every element and
/// every ladder operand. A PLC address must lie, with all its words, in one block of the data set.
bool CheckAddressAccess(const DataSet& dataSet, const PlcAddress& address,
                        const ChannelInfoManager& channels, DataTypeMask type,
                        SystemVariables systemVariables);

} // namespace tessaro
