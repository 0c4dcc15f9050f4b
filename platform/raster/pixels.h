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
    return static_cast<unsigned>(std::clamp(fraction, 0.0, 1.0) * kFullWeight + 0.5);
}

/// A colour laid over an opaque one.
constexpr QRgb LayOver(QRgb below, QRgb color)
{
    const unsigned alpha = qAlpha(color);
    return Mix(below, color, alpha + alpha / 128) | 0xFF000000;
}

constexpr QRgb AddSaturating(QRgb one, QRgb other)
{
    return qRgba(std::min(qRed(one) + qRed(other), 255), std::min(qGreen(one) + qGreen(other), 255),
                 std::min(qBlue(one) + qBlue(other), 255),
                 std::min(qAlpha(one) + qAlpha(other), 255));
}

/// The first pixel at or after a coordinate, kept between two limits.
inline int CeilWithin(double coordinate, int low, int high)
{
    return static_cast<int>(std::ceil(std::clamp<double>(coordinate, low, high)));
}

} // namespace tessaro
