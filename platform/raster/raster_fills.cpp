// The raster's filled shapes. A pixel's colour is worked out from the shape alone, never by
// stepping from the edge of the scissor, so that a part redrawn joins the rest without a seam.

#include "platform/raster/pixels.h"
#include "platform/raster/raster.h"

#include <limits>

namespace tessaro {
namespace {

/// Calls `visit(y, left, right)` for each visible row of a convex shape.
template <typename Visit>
void ForEachSpan(std::span<const QPointF> corners, const Rect& visible, const Visit& visit)
{
    if (corners.empty())
        return;
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &QPointF::y);
    const int bottom = CeilWithin(lowest.y(), visible.top, visible.bottom);
    for (int y = CeilWithin(highest.y(), visible.top, visible.bottom); y < bottom; ++y) {
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        QPointF previous = corners.back();
        for (const QPointF corner : corners) {
            // Always from the upper end, so that shapes which share an edge agree on it.
            const QPointF upper = previous.y() < corner.y() ? previous : corner;
            const QPointF lower = previous.y() < corner.y() ? corner : previous;
            if (upper.y() <= y && y < lower.y()) {
                const QPointF edge = lower - upper;
                const double x = upper.x() + (y - upper.y()) * edge.x() / edge.y();
                left = std::min(left, x);
                right = std::max(right, x);
            }
            previous = corner;
        }
        const int first = CeilWithin(left, visible.left, visible.right);
        const int end = CeilWithin(right, visible.left, visible.right);
        if (first < end)
            visit(y, first, end);
    }
}

double Cross(QPointF one, QPointF other)
{
    return one.x() * other.y() - one.y() * other.x();
}

} // namespace

QRgb Raster::Blended(QRgb below, QRgb color, Blend blend) const
{
    switch (blend) {
    case Blend::Alpha:
        return LayOver(below, color);
    case Blend::Add:
        return AddSaturating(below, color);
    case Blend::Replace:
        break;
    }
    return color | m_forcedAlpha;
}

void Raster::FillSpan(int y, int left, int right, QRgb color, Blend blend)
{
    QRgb* pixels = PixelAt(left, y);
    if (blend == Blend::Replace || (blend == Blend::Alpha && qAlpha(color) == 255))
        FillPixels(pixels, right - left, color | m_forcedAlpha);
    else
        for (QRgb& pixel : std::span(pixels, right - left))
            pixel = Blended(pixel, color, blend);
}

void Raster::FillRect(const Rect& rect, QRgb color, Blend blend)
{
    const Rect part = rect.Intersected(m_visible);
    for (int y = part.top; y < part.bottom; ++y)
        FillSpan(y, part.left, part.right, color, blend);
}

void Raster::FillGradient(const Rect& rect, QRgb top, QRgb bottom)
{
    const Rect part = rect.Intersected(m_visible);
    const double start = rect.top;
    for (int y = part.top; y < part.bottom; ++y)
        FillSpan(y, part.left, part.right,
                 Mix(top, bottom, WeightOf((y - start) / (rect.bottom - start))), Blend::Replace);
}

void Raster::FillConvex(std::span<const QPointF> corners, QRgb color, Blend blend)
{
    ForEachSpan(corners, m_visible,
                [&](int y, int left, int right) { FillSpan(y, left, right, color, blend); });
}

template <typename Shader>
void Raster::ShadeTriangle(const std::array<QPointF, 3>& corners, const Shader& shader)
{
    const QPointF second = corners[1] - corners[0];
    const QPointF third = corners[2] - corners[0];
    const double area = Cross(second, third);
    if (area == 0)
        return;

    const QPointF toSecondWeight = third / area;
    const QPointF toThirdWeight = second / area;
    ForEachSpan(corners, m_visible, [&](int y, int left, int right) {
        QRgb* pixel = PixelAt(left, y);
        for (int x = left; x < right; ++x, ++pixel) {
            const QPointF offset = QPointF(x, y) - corners[0];
            *pixel = LayOver(*pixel,
                             shader(Cross(offset, toSecondWeight), Cross(toThirdWeight, offset)));
        }
    });
}

void Raster::FillShadedFan(QPointF centre, QRgb centreColor, std::span<const QPointF> rim,
                           QRgb rimColor)
{
    for (std::size_t i = 1; i < rim.size(); ++i)
        ShadeTriangle({centre, rim[i - 1], rim[i]}, [&](double one, double other) {
            return Mix(centreColor, rimColor, WeightOf(one + other));
        });
}

void Raster::DrawQuad(const std::array<TextureVertex, 4>& corners, const Texture& texture)
{
    const TextureVertex& first = corners[0];
    for (const int i : {1, 2}) {
        const TextureVertex& second = corners[i];
        const TextureVertex& third = corners[i + 1];
        ShadeTriangle({first.position, second.position, third.position},
                      [&](double one, double other) {
                          const QPointF source = first.source + (second.source - first.source) * one
                              + (third.source - first.source) * other;
                          return texture.Sample(source.x(), source.y());
                      });
    }
}

} // namespace tessaro
