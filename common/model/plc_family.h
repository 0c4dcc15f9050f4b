#pragma once

#include "common/model/data_type.h"
#include "common/model/plc_type.h"
#include "platform/strings.h"

#include <optional>
#include <span>
#include <vector>

namespace tessaro {

struct NodeInfoEthernet;

struct MemoryArea {
    QStringView name;
    DataTypeMask types;
    int first;
    int end;            ///< one past the last address
    int mostPerRequest; ///< the most bits or words that one data block may span
};

struct RangeCheck {
    enum class Code { Valid, UnknownArea, BadStart, TooLong, PastEnd };

    Code code = Code::Valid;
    int mostPerRequest = 0; ///< given with TooLong

    bool IsValid() const { return code == Code::Valid; }
};

QString RangeCheckMessage(const RangeCheck& check);

/// What the model knows of one PLC family. The families differ only in their tables.
class TerminationHelper {
public:
    struct Family;
    explicit TerminationHelper(const Family& family);

    /// The areas in the order in which the user sees them.
    std::span<const MemoryArea> GetAreaTable() const;
    QStringList AreaNames() const;

    /// The spelling that the table uses; the look-ups below compare exactly.
    static QString NormalizeAreaName(const QString& area);

    /// None for an unknown area.
    DataTypeMask AreaTypeMask(QStringView area) const;
    RangeCheck ValidateRange(QStringView area, std::int64_t start, std::int64_t count) const;

    /// Sets the station, IP address, port and transport that the family usually has.
    void SetEthernetDefaults(NodeInfoEthernet& terminal) const;

private:
    const MemoryArea* FindArea(QStringView area) const;

    const Family* m_family;
};

/// Nothing for a number that names no family.
std::optional<TerminationHelper> CreateTerminationHelper(PlcType type);

QString PlcTypeName(PlcType type);

/// The families that the editor offers for a kind of channel.
std::vector<PlcType> PlcTypesForChannelKind(ChannelKind kind);

} // namespace tessaro
