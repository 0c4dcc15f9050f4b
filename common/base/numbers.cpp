#include "common/base/numbers.h"

#include <limits>

namespace tessaro {

std::optional<std::int64_t> TakeNumber(QStringView& text)
{
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();

    QStringView rest = text;
    while (!rest.isEmpty() && rest.front().isSpace())
        rest = rest.sliced(1);
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+'))
        rest = rest.sliced(1);
    if (rest.isEmpty() || !IsDecimalDigit(rest.front()))
        return std::nullopt;

    std::int64_t number = 0;
    for (; !rest.isEmpty() && IsDecimalDigit(rest.front()); rest = rest.sliced(1)) {
        const int digit = rest.front().unicode() - u'0';
        number = number > (kLimit - digit) / 10 ? kLimit : number * 10 + digit;
    }
    text = rest;
    return negative ? -number : number;
}

std::vector<std::int64_t> ScanNumbers(QStringView text, QStringView separators)
{
    std::vector<std::int64_t> numbers;
    while (const std::optional<std::int64_t> number = TakeNumber(text)) {
        numbers.push_back(*number);
        if (separators.isEmpty() || !text.startsWith(separators.front()))
            break;
        text = text.sliced(1);
        separators = separators.sliced(1);
    }
    return numbers;
}

std::uint32_t HexToInt(QStringView text)
{
    std::uint32_t number = 0;
    for (const QChar c : text) {
        if (!IsHexDigit(c))
            return 0;
        const int digit =
            IsDecimalDigit(c) ? c.unicode() - u'0' : c.toLower().unicode() - u'a' + 10;
        number = number << 4 | digit;
    }
    return number;
}

} // namespace tessaro
