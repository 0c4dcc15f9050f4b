#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace tessaro::runner {

/// Whether a variable is wanted for its bit, or for the words that begin at its address.
enum class BitAccess : bool { No, Yes };

/// A value that is already in memory: reading one never talks to a PLC. A read gives nothing when
/// the value lies outside its data or cannot be had in that form. Used on one thread.
class CacheVariate {
public:
    virtual ~CacheVariate() = default;

    virtual std::optional<std::uint32_t> Read32() const = 0;
    virtual std::optional<std::uint16_t> Read16() const = 0;
    virtual std::optional<bool> ReadBit() const = 0;

    /// Exactly `length` bytes, including any zeros that pad a text. Only PLC memory holds texts.
    virtual std::optional<QByteArray> ReadBytes(int /*length*/) const { return std::nullopt; }

    /// Reads and clears the changed flag; read the value afterwards. The flag starts set when the
    /// data is already there, and is raised by any change near the value, not only of it.
    bool TakeChanged();

    /// Whether the value has been read at all: a PLC value has not until its block's first reply.
    virtual bool HasData() const { return true; }

protected:
    /// Counts the changes of the data; 0 while there is none. Comparing counts spares the writer
    /// from knowing the variables, let alone visiting them.
    virtual std::uint64_t Revision() const { return 0; }

private:
    std::uint64_t m_seenRevision = 0;
};

inline bool CacheVariate::TakeChanged()
{
    const std::uint64_t before = m_seenRevision;
    m_seenRevision = Revision();
    return m_seenRevision != before;
}

} // namespace tessaro::runner
