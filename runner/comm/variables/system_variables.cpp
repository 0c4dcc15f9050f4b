#include "runner/comm/variables/system_variables.h"

namespace tessaro::runner {
namespace {

constexpr int kHalfSecond = 5;
constexpr int kSecond = 10;
constexpr int kCycle = 20;

} // namespace

class SystemVariableStore::CacheVariatePoint : public CacheVariate {
public:
    CacheVariatePoint(const std::uint16_t& value, const std::uint64_t& revision)
        : m_value(value)
        , m_revision(revision)
    {
    }

    std::optional<std::uint32_t> Read32() const override { return m_value; }
    std::optional<std::uint16_t> Read16() const override { return m_value; }
    std::optional<bool> ReadBit() const override { return m_value != 0; }

private:
    std::uint64_t Revision() const override { return m_revision; }

    const std::uint16_t& m_value;
    const std::uint64_t& m_revision;
};

void SystemVariableStore::Tick(const QDateTime& now)
{
    using enum SystemVariable;
    At(Sec01) = !At(Sec01);
    At(Sec05) = m_counter % kHalfSecond == 0;
    At(Sec05Off) = m_counter % kSecond == 0;
    At(Sec05On) = m_counter % kSecond == kHalfSecond;
    At(Sec1) = m_counter % kSecond == 0;
    At(Sec1Off) = m_counter == 0;
    At(Sec1On) = m_counter == kSecond;
    m_counter = (m_counter + 1) % kCycle;

    if (At(Sec05On))
        UpdateClockVariables(now);
}

std::unique_ptr<CacheVariate> SystemVariableStore::CreateSystemVariable(QStringView name) const
{
    const std::optional<SystemVariable> variable = FindSystemVariable(name);
    if (!variable)
        return nullptr;
    return std::make_unique<CacheVariatePoint>(m_values[static_cast<std::size_t>(*variable)],
                                               m_revision);
}

std::uint16_t& SystemVariableStore::At(SystemVariable variable)
{
    return m_values[static_cast<std::size_t>(variable)];
}

void SystemVariableStore::UpdateClockVariables(const QDateTime& now)
{
    using enum SystemVariable;
    At(Year) = now.date().year();
    At(Month) = now.date().month();
    At(Day) = now.date().day();
    At(Hour) = now.time().hour();
    At(Minute) = now.time().minute();
    At(Second) = now.time().second();
    At(Week) = now.isValid() ? now.date().dayOfWeek() : -1;
    ++m_revision;
}

} // namespace tessaro::runner
