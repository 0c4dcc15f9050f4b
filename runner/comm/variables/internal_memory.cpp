#include "runner/comm/variables/internal_memory.h"

namespace tessaro::runner {
namespace {

bool Fits(int word, int count)
{
    return word >= 0 && word <= kInternalWords - count;
}

// Zero for a number that names no bit.
std::uint16_t BitMask(int bit)
{
    return bit >= 0 && bit < 16 ? 1 << (bit ^ 8) : 0;
}

} // namespace

class InternalMemory::CacheVariateInterMem : public CacheVariate {
public:
    CacheVariateInterMem(const InternalMemory& memory, int word, int bit)
        : m_memory(memory)
        , m_word(word)
        , m_mask(BitMask(bit))
    {
    }

    std::optional<std::uint32_t> Read32() const override
    {
        if (!Fits(m_word, 2))
            return std::nullopt;
        return std::uint32_t{m_memory.m_words[m_word]} << 16 | m_memory.m_words[m_word + 1];
    }

    std::optional<std::uint16_t> Read16() const override
    {
        if (!Fits(m_word, 1))
            return std::nullopt;
        return m_memory.m_words[m_word];
    }

    std::optional<bool> ReadBit() const override
    {
        if (!Fits(m_word, 1) || m_mask == 0)
            return std::nullopt;
        return (m_memory.m_words[m_word] & m_mask) != 0;
    }

private:
    std::uint64_t Revision() const override { return m_memory.m_revision; }

    const InternalMemory& m_memory;
    int m_word;
    std::uint16_t m_mask;
};

void InternalMemory::Write(const PlcAddress& address, const DataValue& value)
{
    const int word = address.address;
    const std::uint16_t mask = BitMask(address.bit);
    if (value.IsBit() && Fits(word, 1) && mask != 0) {
        m_words[word] = value.number != 0 ? m_words[word] | mask : m_words[word] & ~mask;
    } else if (value.IsWord() && Fits(word, 1)) {
        m_words[word] = static_cast<std::uint16_t>(value.number);
    } else if (value.IsDoubleWord() && Fits(word, 2)) {
        m_words[word] = static_cast<std::uint16_t>(value.number >> 16);
        m_words[word + 1] = static_cast<std::uint16_t>(value.number);
    } else {
        return;
    }
    ++m_revision;
}

std::unique_ptr<CacheVariate> InternalMemory::CreateVariable(const PlcAddress& address,
                                                             BitAccess bitAccess) const
{
    const int bit = bitAccess == BitAccess::Yes ? address.bit : 0;
    return std::make_unique<CacheVariateInterMem>(*this, address.address, bit);
}

} // namespace tessaro::runner
