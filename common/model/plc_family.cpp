#include "common/model/plc_family.h"

#include "common/model/channel_info.h"

namespace tessaro {

struct TerminationHelper::Family {
    struct EthernetDefaults {
        QStringView ip;
        std::uint32_t port;
        IpProtocol protocol;
    };

    PlcType type;
    QStringView name;
    std::span<const MemoryArea> areas;
    std::optional<EthernetDefaults> ethernet;
};

namespace {

constexpr DataTypeMask kBits = DataTypeMask::Bool;
constexpr DataTypeMask kWords = DataTypeMask::AnyButBool;
constexpr DataTypeMask kWordsAndTheirBits = DataTypeMask::Any;

constexpr MemoryArea kFatekAreas[] = {
    {u"M", kBits, 0, 1400, 256},
    {u"S", kBits, 0, 1000, 256},
    {u"R", kWords, 0, 3840, 64},
    {u"D", kWords, 0, 4000, 64},
};
constexpr MemoryArea kFxSerialAreas[] = {
    {u"M", kBits, 0, 7680, 256},
    {u"S", kBits, 0, 4096, 256},
    {u"D", kWords, 0, 8000, 64},
};
constexpr MemoryArea kOmronAreas[] = {
    {u"W", kWordsAndTheirBits, 0, 512, 256},
    {u"H", kWordsAndTheirBits, 0, 512, 256},
    {u"A", kWordsAndTheirBits, 0, 960, 256},
    {u"D", kWordsAndTheirBits, 0, 32768, 64},
};
constexpr MemoryArea kDeltaAreas[] = {
    {u"S", kBits, 0, 1024, 256},
    {u"M", kBits, 0, 4096, 256},
    {u"D", kWords, 0, 10000, 64},
};
constexpr MemoryArea kXinjeAreas[] = {
    {u"S", kBits, 0, 1024, 64},
    {u"M", kBits, 0, 8000, 64},
    {u"D", kWords, 0, 8000, 4},
};
constexpr MemoryArea kModbusAreas[] = {
    {u"C", kBits, 1, 10000, 1600},
    {u"R", kWords, 40001, 50000, 200},
};

using Family = TerminationHelper::Family;

constexpr Family::EthernetDefaults kTcp500{u"192.168.1.1", 500, IpProtocol::Tcp};
constexpr Family::EthernetDefaults kTcp502{u"192.168.1.1", 502, IpProtocol::Tcp};
constexpr Family::EthernetDefaults kUdp9600{u"192.168.250.1", 9600, IpProtocol::Udp};

constexpr Family kFamilies[] = {
    {PlcType::Fatek, u"永宏 FATEK", kFatekAreas, kTcp500},
    {PlcType::FxSerial, u"三菱 FX系列", kFxSerialAreas, kTcp500},
    {PlcType::OmronCj, u"欧姆龙 CJ/CP 系列", kOmronAreas, kUdp9600},
    {PlcType::Delta, u"台达 DELTA", kDeltaAreas, kUdp9600},
    {PlcType::Xinje, u"信捷 CX系列", kXinjeAreas, std::nullopt},
    {PlcType::Modbus, u"Modbus终端", kModbusAreas, kTcp502},
};

const Family* FindFamily(PlcType type)
{
    for (const Family& family : kFamilies) {
        if (family.type == type)
            return &family;
    }
    return nullptr;
}

} // namespace

QString RangeCheckMessage(const RangeCheck& check)
{
    switch (check.code) {
    case RangeCheck::Code::Valid:
        return u"验证成功。"_s;
    case RangeCheck::Code::UnknownArea:
        return u"地址类型错误。"_s;
    case RangeCheck::Code::BadStart:
        return u"起始地址无效。"_s;
    case RangeCheck::Code::TooLong:
        return u"每笔数据长度超界，每笔数据最大长度：%1。"_s.arg(check.mostPerRequest);
    case RangeCheck::Code::PastEnd:
        return u"最后一个数据地址超界。"_s;
    }
    return u"未知错误。"_s;
}

TerminationHelper::TerminationHelper(const Family& family)
    : m_family(&family)
{
}

std::span<const MemoryArea> TerminationHelper::GetAreaTable() const
{
    return m_family->areas;
}

QStringList TerminationHelper::AreaNames() const
{
    QStringList names;
    for (const MemoryArea& area : GetAreaTable())
        names << area.name.toString();
    return names;
}

QString TerminationHelper::NormalizeAreaName(const QString& area)
{
    return area.trimmed().toUpper();
}

DataTypeMask TerminationHelper::AreaTypeMask(QStringView area) const
{
    const MemoryArea* row = FindArea(area);
    return row ? row->types : DataTypeMask::None;
}

RangeCheck TerminationHelper::ValidateRange(QStringView area, std::int64_t start,
                                            std::int64_t count) const
{
    const MemoryArea* row = FindArea(area);
    if (!row)
        return {RangeCheck::Code::UnknownArea};
    if (start < row->first || start >= row->end)
        return {RangeCheck::Code::BadStart};
    if (count > row->mostPerRequest)
        return {RangeCheck::Code::TooLong, row->mostPerRequest};
    if (start + count > row->end)
        return {RangeCheck::Code::PastEnd};
    return {RangeCheck::Code::Valid};
}

void TerminationHelper::SetEthernetDefaults(NodeInfoEthernet& terminal) const
{
    if (!m_family->ethernet)
        return;
    terminal.station = 1;
    terminal.ip = m_family->ethernet->ip.toString();
    terminal.port = m_family->ethernet->port;
    terminal.protocol = m_family->ethernet->protocol;
}

const MemoryArea* TerminationHelper::FindArea(QStringView area) const
{
    for (const MemoryArea& row : GetAreaTable()) {
        if (row.name == area)
            return &row;
    }
    return nullptr;
}

std::optional<TerminationHelper> CreateTerminationHelper(PlcType type)
{
    const Family* family = FindFamily(type);
    return family ? std::optional(TerminationHelper(*family)) : std::nullopt;
}

QString PlcTypeName(PlcType type)
{
    const Family* family = FindFamily(type);
    return family ? family->name.toString() : u"?"_s;
}

std::vector<PlcType> PlcTypesForChannelKind(ChannelKind kind)
{
    switch (kind) {
    case ChannelKind::Ethernet:
        return {PlcType::Fatek, PlcType::Modbus};
    case ChannelKind::SerialPort:
        return {PlcType::Fatek, PlcType::FxSerial, PlcType::Delta, PlcType::Xinje, PlcType::Modbus};
    }
    return {};
}

} // namespace tessaro
