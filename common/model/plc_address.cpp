#include "common/model/plc_address.h"

#include "common/model/address_pattern.h"

#include <algorithm>
#include <array>

namespace tessaro {
namespace {

constexpr std::array<QStringView, kSystemVariableCount> kSystemVariableNames = {
    u"year",  u"month",    u"day",       u"hour",    u"minute",     u"second",      u"week",
    u"sec_1", u"sec_1_on", u"sec_1_off", u"sec_0.5", u"sec_0.5_on", u"sec_0.5_off", u"sec_0.1",
};

// Reads the number and the optional bit with which an address ends.
std::optional<PlcAddress> Complete(PlcAddress address, QStringView text, qsizetype position)
{
    PatternNumber<int> number;
    if (!number.Match(text, position))
        return std::nullopt;
    address.address = number.Value();

    if (PatternConst(u".").Match(text, position)) {
        PatternNumber<std::int16_t> bit;
        if (!bit.Match(text, position))
            return std::nullopt;
        address.bit = bit.Value();
    }
    if (!MatchSequence(text, position, PatternMultSpace(), PatternEndLine()))
        return std::nullopt;
    return address;
}

std::optional<PlcAddress> ParseSystemVariable(QStringView afterAtSign)
{
    const QString name = afterAtSign.trimmed().toString().toLower();
    if (!FindSystemVariable(name) || afterAtSign.front().isSpace())
        return std::nullopt;
    return PlcAddress{.area = name};
}

std::optional<PlcAddress> ParseLocalAddress(QStringView afterAtSign)
{
    PatternAtLeastOne<PatternAlpha> area;
    qsizetype position = 0;
    if (!area.Match(afterAtSign, position))
        return std::nullopt;
    return Complete({.area = area.GetMatchedText().toString()}, afterAtSign, position);
}

std::optional<PlcAddress> ParseRemoteAddress(QStringView text)
{
    RemoteAreaPattern head;
    qsizetype position = 0;
    if (!MatchSequence(text, position, PatternMultSpace(), head))
        return std::nullopt;
    return Complete(
        {head.channel.Value(), head.terminal.Value(), head.area.GetMatchedText().toString()}, text,
        position);
}

} // namespace

std::optional<SystemVariable> FindSystemVariable(QStringView name)
{
    const auto found = std::find(kSystemVariableNames.begin(), kSystemVariableNames.end(), name);
    if (found == kSystemVariableNames.end())
        return std::nullopt;
    return static_cast<SystemVariable>(found - kSystemVariableNames.begin());
}

QString FormatAddress(const PlcAddress& address, WithBit withBit)
{
    if (address.area.isEmpty())
        return {};
    QString text =
        address.IsLocal() ? u"@"_s : u"%1.%2."_s.arg(address.channel).arg(address.terminal);
    text += address.area;
    if (address.address == PlcAddress::kNone)
        return text;
    text += QString::number(address.address);
    if (withBit == WithBit::Yes && address.bit != PlcAddress::kNone)
        text += u'.' + QString::number(address.bit);
    return text;
}

std::optional<PlcAddress> ParseAddress(QStringView text)
{
    qsizetype position = 0;
    if (!MatchSequence(text, position, PatternMultSpace(), PatternConst(u"@")))
        return ParseRemoteAddress(text);
    if (std::optional<PlcAddress> variable = ParseSystemVariable(text.sliced(position)))
        return variable;
    return ParseLocalAddress(text.sliced(position));
}

std::optional<PlcAddress> ParseRemoteAddressNoBit(QStringView text)
{
    std::optional<PlcAddress> address = ParseRemoteAddress(text);
    if (address && address->bit != PlcAddress::kNone)
        return std::nullopt;
    return address;
}

bool CheckInternalAddress(const PlcAddress& address, DataTypeMask type)
{
    if (address.address < 0 || address.address >= kInternalWords)
        return false;
    switch (type) {
    case DataTypeMask::Bool:
        return address.bit >= 0 && address.bit <= 15;
    case DataTypeMask::Word:
    case DataTypeMask::UnsignedWord:
        return address.bit == PlcAddress::kNone;
    case DataTypeMask::DoubleWord:
    case DataTypeMask::UnsignedDoubleWord:
        return address.bit == PlcAddress::kNone && address.address + 1 < kInternalWords;
    case DataTypeMask::Text:
        return address.address + (address.bit + 1) / 2 < kInternalWords;
    default:
        return false;
    }
}

bool CheckSystemVariable(const PlcAddress& address, DataTypeMask type)
{
    // With a number, as in "@second5", the address would be read from the internal memory.
    const std::optional<SystemVariable> variable = FindSystemVariable(address.area);
    return variable && address.address == PlcAddress::kNone
        && IsBlinkFlag(*variable) == (type == DataTypeMask::Bool);
}

} // namespace tessaro
