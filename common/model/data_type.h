#pragma once

#include "platform/strings.h"

#include <cstdint>

namespace tessaro {

/// How a value is accessed. An element or operand has one of the bits; a memory area combines all
/// that it can be read as. Files carry these numbers.
enum class DataTypeMask : std::uint32_t {
    None = 0,
    Bool = 1,
    Word = 2,
    UnsignedWord = 4,
    DoubleWord = 8,
    UnsignedDoubleWord = 16,
    Text = 32,

    AnyButBool = 62,
    Any = 63,
};

constexpr bool Intersects(DataTypeMask one, DataTypeMask other)
{
    return (static_cast<std::uint32_t>(one) & static_cast<std::uint32_t>(other)) != 0;
}

QString DataTypeName(DataTypeMask type);

} // namespace tessaro
