#include "runner/app/ladder/operands.h"

#include "common/base/pattern.h"

namespace tessaro::runner {
namespace {

/// A constant.
class CacheVariateU32 : public CacheVariate {
public:
    explicit CacheVariateU32(std::uint32_t value)
        : m_value(value)
    {
    }

    std::optional<std::uint32_t> Read32() const override { return m_value; }
    std::optional<std::uint16_t> Read16() const override { return m_value; }
    std::optional<bool> ReadBit() const override { return m_value != 0; }

private:
    std::uint32_t m_value;
};

/// A PLC value that nothing polls, as on a terminal that could not be opened: it never arrives.
class UnpolledValue : public CacheVariate {
public:
    std::optional<std::uint32_t> Read32() const override { return std::nullopt; }
    std::optional<std::uint16_t> Read16() const override { return std::nullopt; }
    std::optional<bool> ReadBit() const override { return std::nullopt; }
    bool HasData() const override { return false; }
};

template <typename... Patterns>
bool MatchesWhole(QStringView text, Patterns&&... patterns)
{
    qsizetype position = 0;
    return MatchSequence(text, position, PatternMultSpace(), patterns..., PatternMultSpace(),
                         PatternEndLine());
}

std::optional<std::uint32_t> ParseConstant(QStringView text)
{
    if (PatternAtLeastOne<PatternDigit> digits; MatchesWhole(text, digits))
        return LeadingNumber<std::uint32_t>(digits.GetMatchedText());
    if (PatternAtLeastOne<PatternHex> digits;
        MatchesWhole(text, PatternConst(u"0"), PatternInString(u"xX"), digits))
        return HexToInt(digits.GetMatchedText());
    return std::nullopt;
}

} // namespace

LdTarget::LdTarget(Communication& communication, std::optional<PlcAddress> address)
    : m_communication(&communication)
    , m_address(std::move(address))
{
}

void LdTarget::Write(const DataValue& value) const
{
    if (m_address)
        m_communication->WriteVariable(*m_address, value);
}

LdOperands::LdOperands(Communication& communication, MonitorScope scope)
    : m_communication(communication)
    , m_scope(scope)
{
}

LdSource LdOperands::ResolveOperand(QStringView text, BitAccess bitAccess)
{
    if (const std::optional<std::uint32_t> constant = ParseConstant(text))
        return std::make_shared<CacheVariateU32>(*constant);
    const std::optional<PlcAddress> address = ParseAddress(text);
    if (!address)
        return nullptr;
    LdSource source = m_communication.CreateVariable(*address, bitAccess, m_scope);
    if (!address->IsLocal())
        m_plcSources.push_back(source ? source : std::make_shared<UnpolledValue>());
    return source;
}

LdTarget LdOperands::ResolveTarget(QStringView text) const
{
    return {m_communication, ParseAddress(text)};
}

} // namespace tessaro::runner
