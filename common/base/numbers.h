#pragma once

#include "platform/strings.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaro {

constexpr bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool IsHexDigit(QChar c)
{
    return IsDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

/// Takes white space, a sign and decimal digits off the front of the text. Without a digit nothing
/// is taken. A number beyond 64 bits stops at the limit.
std::optional<std::int64_t> TakeNumber(QStringView& text);

/// A number as our files are read: "12x" is 12, "x" is 0, and what does not fit keeps its low bits.
template <typename Number = int>
requires std::integral<Number> || std::is_enum_v<Number> Number LeadingNumber(QStringView text)
{
    return static_cast<Number>(TakeNumber(text).value_or(0));
}

/// A number as a person must type it: nothing but white space around it, and within the type.
template <std::integral Number = int>
std::optional<Number> ParseNumber(QStringView text)
{
    const std::optional<std::int64_t> number = TakeNumber(text);
    if (!number || !text.trimmed().isEmpty() || !std::in_range<Number>(*number))
        return std::nullopt;
    return static_cast<Number>(*number);
}

/// The numbers of a text, as many as stand there with the given separators between them, one
/// character a gap: ScanNumbers(u"3,4", u",,,") is {3, 4}.
std::vector<std::int64_t> ScanNumbers(QStringView text, QStringView separators);

/// The low 32 bits of a hexadecimal number; 0 when the text holds anything but its digits.
std::uint32_t HexToInt(QStringView text);

} // namespace tessaro
