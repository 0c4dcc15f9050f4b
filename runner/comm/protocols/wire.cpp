#include "runner/comm/protocols/wire.h"

#include <algorithm>
#include <numeric>

namespace tessaro::runner {
namespace {

int DigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return 0;
}

} // namespace

QByteArray Bytes(std::initializer_list<int> numbers)
{
    QByteArray bytes;
    for (const int number : numbers)
        bytes += static_cast<char>(number);
    return bytes;
}

QByteArray WordBytes(int number)
{
    return Bytes({number >> 8, number});
}

int ByteAt(const QByteArray& bytes, qsizetype position)
{
    return static_cast<std::uint8_t>(bytes[position]);
}

int WordAt(const QByteArray& bytes, qsizetype position)
{
    return ByteAt(bytes, position) << 8 | ByteAt(bytes, position + 1);
}

QByteArray SwapPairs(QByteArray words)
{
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        std::swap(words[i], words[i + 1]);
    return words;
}

QByteArray RegisterBytes(const DataValue& value)
{
    const int number = static_cast<int>(value.number);
    if (value.IsWord())
        return WordBytes(number);
    if (value.IsDoubleWord())
        return WordBytes(number) + WordBytes(number >> 16);
    if (value.IsText())
        return value.text.left(value.length).leftJustified(value.length + value.length % 2, '\0');
    return {};
}

QByteArray ToHex(const QByteArray& bytes)
{
    return bytes.toHex().toUpper();
}

QByteArray FromHex(const QByteArray& digits)
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
        bytes += static_cast<char>(DigitValue(digits[i]) << 4 | DigitValue(digits[i + 1]));
    return bytes;
}

std::uint8_t ByteSum(const QByteArray& bytes)
{
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0));
}

std::uint8_t ModbusLrc(const QByteArray& bytes)
{
    return static_cast<std::uint8_t>(-ByteSum(bytes));
}

std::uint16_t ModbusCrc16(const QByteArray& bytes)
{
    constexpr std::uint16_t kPolynomial = 0xA001;
    std::uint16_t crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ kPolynomial : crc >> 1;
    }
    return crc;
}

std::optional<QByteArray> FindFrame(const QByteArray& received, char start, char end, int extra)
{
    const qsizetype last = received.lastIndexOf(end);
    if (last <= 0 || last + extra >= received.size())
        return std::nullopt;
    const qsizetype first = received.lastIndexOf(start, last - 1);
    if (first < 0)
        return std::nullopt;
    return received.sliced(first, last + 1 + extra - first);
}

} // namespace tessaro::runner
