#pragma once

#include "runner/comm/variables/cache_variate.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace tessaro::runner {

/// How a PLC family lays out what it sends. In all of them the first word of two is the low one.
enum class ByteOrder {
    /// High byte first. Bits count through the bytes as they come, so bit 0 of a word is the lowest
    /// of its high byte; stored projects rely on that.
    HighFirst,
    /// High byte first, and the bits of a word count by their value.
    HighFirstBitsByValue,
    /// Low byte first. A text has the first of each two characters in the high byte.
    LowFirst,
};

/// The bytes of one polled range as the PLC last sent them, zeros until then. Positions count
/// bytes, and nothing is read outside the block. Safe on any thread.
class CacheVariateBlock {
public:
    /// `bitOffset` is where a range of bits begins within the first byte.
    CacheVariateBlock(int size, ByteOrder order, int bitOffset = 0);

    /// Stores as much as fits, from the start. Only the first reply and a different one count as a
    /// change.
    void StoreBlockData(const QByteArray& bytes);
    std::uint64_t Revision() const { return m_revision; }

    std::optional<std::uint32_t> Read32(int position) const;
    std::optional<std::uint16_t> Read16(int position) const;
    std::optional<bool> ReadBit(int position, int bit) const;
    std::optional<QByteArray> ReadBytes(int position, int length) const;

private:
    bool Holds(int position, int length) const;
    std::uint16_t WordAt(int position) const;

    const ByteOrder m_order;
    const int m_bitOffset;
    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_bytes;
    std::atomic<std::uint64_t> m_revision = 0;
};

/// The variable `offset` bits or words into a block, which it keeps alive. Without a bit number
/// (-1), bit access takes the block for packed bits.
std::unique_ptr<CacheVariate> CreateCacheVariateRef(std::shared_ptr<const CacheVariateBlock> block,
                                                    int offset, int bit, BitAccess bitAccess);

} // namespace tessaro::runner
