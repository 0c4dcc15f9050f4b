#pragma once

#include "common/model/data_type.h"
#include "platform/strings.h"

#include <cstdint>
#include <optional>

namespace tessaro {

/// Where a value lives. There are three text forms:
///
///     1.2.D100   1.2.D100.3    channel, terminal, area, number and bit in a PLC
///     @D10       @D10.15       the internal memory
///     @sec_0.5                 a system variable
///
/// A new address is unset.
struct PlcAddress {
    static constexpr int kNone = -1;

    int channel = 0; ///< 0 for the internal memory and the system variables
    int terminal = 0;
    QString area;             ///< or the name of the system variable
    int address = kNone;      ///< none for a system variable
    std::int16_t bit = kNone; ///< or, of a text, its length in bytes

    bool IsLocal() const { return channel == 0; }

    bool operator==(const PlcAddress&) const = default;
};

inline constexpr QStringView kInternalArea = u"D";
inline constexpr int kInternalWords = 2000;

enum class SystemVariable {
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Week,
    Sec1,
    Sec1On,
    Sec1Off,
    Sec05,
    Sec05On,
    Sec05Off,
    Sec01,
};
inline constexpr int kSystemVariableCount = 14;

std::optional<SystemVariable> FindSystemVariable(QStringView name);

/// The blink flags are bits; the fields of the clock are anything but.
constexpr bool IsBlinkFlag(SystemVariable variable)
{
    return variable >= SystemVariable::Sec1;
}

enum class WithBit : bool { No, Yes };

/// Empty for an unset address.
QString FormatAddress(const PlcAddress& address, WithBit withBit = WithBit::Yes);

/// Any of the three forms, with blanks around it or not. The area stays as it was written, except
/// that a system variable's name is lowered. A number too large for its field does not parse.
std::optional<PlcAddress> ParseAddress(QStringView text);

/// Only the PLC form without a bit, as the start of a data block is typed.
std::optional<PlcAddress> ParseRemoteAddressNoBit(QStringView text);

/// Whether a value of the type fits at this place of the internal memory.
bool CheckInternalAddress(const PlcAddress& address, DataTypeMask type);

/// Whether the address is a system variable that can be read as the type.
bool CheckSystemVariable(const PlcAddress& address, DataTypeMask type);

} // namespace tessaro
