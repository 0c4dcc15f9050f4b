#pragma once

#include <QColor>

#include <cstdint>

namespace tessaro {

/// A colour as records and files hold it: red in the lowest byte, then green and blue, and alpha
/// on top. That is not Qt's order, which is why it is a type of its own.
struct Color {
    std::uint32_t value = 0;

    static constexpr Color FromRgb(int red, int green, int blue, int alpha = 0xFF)
    {
        return {static_cast<std::uint32_t>(red | green << 8 | blue << 16 | alpha << 24)};
    }

    constexpr int Red() const { return value & 0xFF; }
    constexpr int Green() const { return value >> 8 & 0xFF; }
    constexpr int Blue() const { return value >> 16 & 0xFF; }
    constexpr int Alpha() const { return static_cast<int>(value >> 24); }

    constexpr Color WithAlpha(int alpha) const { return FromRgb(Red(), Green(), Blue(), alpha); }

    /// The colour without its alpha, as shapes and the editor's controls show it.
    QColor Opaque() const { return {Red(), Green(), Blue()}; }

    bool operator==(const Color&) const = default;
};

} // namespace tessaro
