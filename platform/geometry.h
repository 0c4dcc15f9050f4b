#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessaro {

/// The int nearest to a value. Coordinates come from files and scripts and can be anything, so
/// they are computed wide and brought back with this.
template <typename Number>
constexpr int Saturate(Number value)
{
    return static_cast<int>(std::clamp<Number>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle in canvas pixels. Unlike QRect, right and bottom lie outside it and no operation
/// overflows.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point corner, Size size)
    {
        return Rect{0, 0, size.width, size.height}.Translated(corner.x, corner.y);
    }

    constexpr int Width() const { return Saturate(std::int64_t{right} - left); }
    constexpr int Height() const { return Saturate(std::int64_t{bottom} - top); }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(Point point) const
    {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }

    /// Each edge moved by its own distance, to the right or downwards.
    constexpr Rect Adjusted(std::int64_t dLeft, std::int64_t dTop, std::int64_t dRight,
                            std::int64_t dBottom) const
    {
        return {Saturate(left + dLeft), Saturate(top + dTop), Saturate(right + dRight),
                Saturate(bottom + dBottom)};
    }

    constexpr Rect Translated(std::int64_t dx, std::int64_t dy) const
    {
        return Adjusted(dx, dy, dx, dy);
    }

    constexpr Rect Inflated(int margin) const { return Adjusted(-margin, -margin, margin, margin); }

    constexpr Rect Intersected(const Rect& other) const
    {
        const Rect common{std::max(left, other.left), std::max(top, other.top),
                          std::min(right, other.right), std::min(bottom, other.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }

    constexpr bool Intersects(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr Rect United(const Rect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace tessaro
