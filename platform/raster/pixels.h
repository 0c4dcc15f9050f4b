#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

// The arithmetic of single pixels, for the raster's own files.

namespace tessaro {

/// The weight at which Mix gives the second colour alone.
inline constexpr int kFullWeight = 256;

/// Two channels at a time, each with room above it for the product.
constexpr QRgb Mix(QRgb first, QRgb second, unsigned weight)
{
    constexpr QRgb kEven = 0x00FF00FF;
    const unsigned rest = kFullWeight - weight;
    const QRgb low = ((first & kEven) * rest + (second & kEven) * weight) >> 8;
    const QRgb high = (first >> 8 & kEven) * rest + (second >> 8 & kEven) * weight;
    return (low & kEven) | (high & ~kEven);
}

inline unsigned WeightOf(double fraction)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and lround is slow
    return static_cast<unsigned>(std::min(std::max(fraction, 0.0), 1.0) * kFullWeight + 0.5);
}

/// A colour laid over an opaque one.
constexpr QRgb LayOver(QRgb below, QRgb color)
{
    const unsigned alpha = qAlpha(color);
    return Mix(below, color, alpha + alpha / 128) | 0xFF000000;
}

constexpr QRgb AddSaturating(QRgb one, QRgb other)
{
    if ((one & other) == 0) // nothing can carry
        return one | other;
    return qRgba(std::min(qRed(one) + qRed(other), 255), std::min(qGreen(one) + qGreen(other), 255),
                 std::min(qBlue(one) + qBlue(other), 255),
                 std::min(qAlpha(one) + qAlpha(other), 255));
}

/// The first pixel at or after a coordinate, kept between two limits.
inline int CeilWithin(double coordinate, int low, int high)
{
    const double within = std::min<double>(std::max<double>(coordinate, low), high);
    const int whole = static_cast<int>(within);
    return whole + (whole < within);
}

/// Sets a run of pixels in blocks, which compile to wide stores where a plain loop does not.
inline void FillPixels(QRgb* pixels, int count, QRgb color)
{
    constexpr int kBlock = 8;
    for (; count >= kBlock; count -= kBlock, pixels += kBlock)
        std::fill_n(pixels, kBlock, color);
    std::fill_n(pixels, count, color);
}

} // namespace tessaro
