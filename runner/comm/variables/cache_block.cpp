#include "runner/comm/variables/cache_block.h"

#include "common/model/plc_address.h"

#include <algorithm>
#include <span>

namespace tessaro::runner {
namespace {

class CacheVariateRef : public CacheVariate {
public:
    CacheVariateRef(std::shared_ptr<const CacheVariateBlock> block, int position, int bit)
        : m_block(std::move(block))
        , m_position(position)
        , m_bit(bit)
    {
    }

    std::optional<std::uint32_t> Read32() const override { return m_block->Read32(m_position); }
    std::optional<std::uint16_t> Read16() const override { return m_block->Read16(m_position); }
    std::optional<bool> ReadBit() const override { return m_block->ReadBit(m_position, m_bit); }
    std::optional<QByteArray> ReadBytes(int length) const override
    {
        return m_block->ReadBytes(m_position, length);
    }
    bool HasData() const override { return m_block->Revision() != 0; }

private:
    std::uint64_t Revision() const override { return m_block->Revision(); }

    std::shared_ptr<const CacheVariateBlock> m_block;
    int m_position;
    int m_bit;
};

} // namespace

CacheVariateBlock::CacheVariateBlock(int size, ByteOrder order, int bitOffset)
    : m_order(order)
    , m_bitOffset(bitOffset)
    , m_bytes(size)
{
}

void CacheVariateBlock::StoreBlockData(const QByteArray& bytes)
{
    const std::span fresh(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          std::min<std::size_t>(bytes.size(), m_bytes.size()));
    if (fresh.empty())
        return;

    const std::lock_guard lock(m_mutex);
    if (m_revision != 0 && std::equal(fresh.begin(), fresh.end(), m_bytes.begin()))
        return;
    std::ranges::copy(fresh, m_bytes.begin());
    ++m_revision;
}

std::optional<std::uint32_t> CacheVariateBlock::Read32(int position) const
{
    if (!Holds(position, 4))
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    return std::uint32_t{WordAt(position + 2)} << 16 | WordAt(position);
}

std::optional<std::uint16_t> CacheVariateBlock::Read16(int position) const
{
    if (!Holds(position, 2))
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    return WordAt(position);
}

std::optional<bool> CacheVariateBlock::ReadBit(int position, int bit) const
{
    if (m_order == ByteOrder::HighFirstBitsByValue)
        position ^= 1;
    bit += m_bitOffset;
    position += bit / 8;
    if (!Holds(position, 1))
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    return (m_bytes[position] >> (bit % 8) & 1) != 0;
}

std::optional<QByteArray> CacheVariateBlock::ReadBytes(int position, int length) const
{
    const int swap = m_order == ByteOrder::LowFirst ? 1 : 0;
    if (!Holds(position, length) || !Holds(position, length + (length & swap)))
        return std::nullopt;

    QByteArray bytes(length, '\0');
    const std::lock_guard lock(m_mutex);
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(m_bytes[position + (i ^ swap)]);
    return bytes;
}

bool CacheVariateBlock::Holds(int position, int length) const
{
    return position >= 0 && length >= 0 && length <= std::ssize(m_bytes) - position;
}

std::uint16_t CacheVariateBlock::WordAt(int position) const
{
    const int first = m_bytes[position];
    const int second = m_bytes[position + 1];
    return m_order == ByteOrder::LowFirst ? second << 8 | first : first << 8 | second;
}

std::unique_ptr<CacheVariate> CreateCacheVariateRef(std::shared_ptr<const CacheVariateBlock> block,
                                                    int offset, int bit, BitAccess bitAccess)
{
    if (bitAccess == BitAccess::No)
        return std::make_unique<CacheVariateRef>(std::move(block), 2 * offset, 0);
    if (bit == PlcAddress::kNone)
        return std::make_unique<CacheVariateRef>(std::move(block), offset / 8, offset % 8);
    return std::make_unique<CacheVariateRef>(std::move(block), 2 * offset + (bit > 7), bit & 7);
}

} // namespace tessaro::runner
