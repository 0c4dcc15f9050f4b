#pragma once

// What frames are made of: numbers, digits, checksums and marks.

#include "runner/comm/variables/data_value.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tessaro::runner {

inline constexpr char kStx = 0x02;
inline constexpr char kEtx = 0x03;

/// The low eight bits of each number.
QByteArray Bytes(std::initializer_list<int> numbers);

/// The low sixteen bits, high byte first.
QByteArray WordBytes(int number);

int ByteAt(const QByteArray& bytes, qsizetype position);
int WordAt(const QByteArray& bytes, qsizetype position);

/// Exchanges the two bytes of every word.
QByteArray SwapPairs(QByteArray words);

/// A number or a text as whole registers, each high byte first: the low word of two comes first,
/// and so does the first character of two. Empty for any other value.
QByteArray RegisterBytes(const DataValue& value);

/// Two upper-case digits for each byte.
QByteArray ToHex(const QByteArray& bytes);

/// A byte for each two digits of either case. Any other character counts as 0.
QByteArray FromHex(const QByteArray& digits);

std::uint8_t ByteSum(const QByteArray& bytes);
std::uint8_t ModbusLrc(const QByteArray& bytes);
std::uint16_t ModbusCrc16(const QByteArray& bytes);

/// The last frame that runs from a start mark to an end mark and `extra` bytes beyond.
std::optional<QByteArray> FindFrame(const QByteArray& received, char start, char end,
                                    int extra = 0);

} // namespace tessaro::runner
