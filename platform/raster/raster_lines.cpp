// The raster's lines. Like its fills, they do not depend on where the scissor cuts them.

#include "platform/raster/pixels.h"
#include "platform/raster/raster.h"

namespace tessaro {
namespace {

constexpr int kDashLength = 2;

/// A line seen along its longer axis: x runs with that axis and y across it.
struct MajorAxis {
    MajorAxis(QPointF start, QPointF end, const Rect& scissor)
        : isSteep(std::abs(end.y() - start.y()) > std::abs(end.x() - start.x()))
        , from(isSteep ? start.transposed() : start)
        , to(isSteep ? end.transposed() : end)
        , slope(to.x() == from.x() ? 0 : (to.y() - from.y()) / (to.x() - from.x()))
        , visible(isSteep ? Rect{scissor.top, scissor.left, scissor.bottom, scissor.right}
                          : scissor)
    {
    }

    double YAt(int x) const { return from.y() + (x - from.x()) * slope; }
    int ColumnFrom(double x) const { return CeilWithin(x, visible.left, visible.right); }
    int RowFrom(double y) const { return CeilWithin(y, visible.top, visible.bottom); }
    Point Pixel(int x, int y) const { return isSteep ? Point{y, x} : Point{x, y}; }

    bool isSteep;
    QPointF from;
    QPointF to;
    double slope;
    Rect visible;
};

} // namespace

void Raster::DrawLine(QPointF from, QPointF to, QRgb color)
{
    const MajorAxis line(from, to, m_visible);
    const double first = std::floor(line.from.x() + 0.5);
    const double last = std::floor(line.to.x() + 0.5);
    const int begin = line.ColumnFrom(first < last ? first : last + 1);
    const int end = line.ColumnFrom(first < last ? last : first + 1);
    const QRgb stored = color | m_forcedAlpha;
    const double top = line.visible.top;
    const double bottom = line.visible.bottom;

    if (line.slope == 0) {
        const double y = line.from.y() + 0.5;
        if (begin < end && top <= y && y < bottom) {
            const Point start = line.Pixel(begin, static_cast<int>(y));
            QRgb* pixels = PixelAt(start.x, start.y);
            const std::ptrdiff_t step = line.isSteep ? m_stride : 1;
            for (int i = 0; i < end - begin; ++i)
                pixels[i * step] = stored;
        }
        return;
    }
    for (int x = begin; x < end; ++x) {
        const double y = line.YAt(x) + 0.5;
        if (top <= y && y < bottom) {
            const Point pixel = line.Pixel(x, static_cast<int>(y));
            *PixelAt(pixel.x, pixel.y) = stored;
        }
    }
}

void Raster::DrawLineStrip(std::span<const QPointF> points, QRgb color)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1], points[i], color);
}

void Raster::DrawSmoothLine(QPointF from, QPointF to, double width, QRgb color)
{
    const double length = std::sqrt(QPointF::dotProduct(to - from, to - from));
    if (length == 0)
        return;

    const MajorAxis line(from, to, m_visible);
    const QPointF direction = (line.to - line.from) / length;
    const double reach = (width + 1) / 2; // a pixel is touched up to this far from the middle
    const double rows = reach / std::abs(direction.x());
    const double overhang = 1 + reach * std::abs(direction.y());
    const double opacity = qAlpha(color) / 255.0;
    const int end = line.ColumnFrom(std::max(line.from.x(), line.to.x()) + overhang);

    for (int x = line.ColumnFrom(std::min(line.from.x(), line.to.x()) - overhang); x < end; ++x) {
        const double middle = line.YAt(x);
        for (int y = line.RowFrom(middle - rows), below = line.RowFrom(middle + rows); y < below;
             ++y) {
            const double along = QPointF::dotProduct(QPointF(x, y) - line.from, direction);
            const double across = std::abs((y - middle) * direction.x());
            const double cover =
                std::min(reach - across, 1.0) * std::min(std::min(along, length - along) + 1, 1.0);
            const Point pixel = line.Pixel(x, y);
            QRgb& target = *PixelAt(pixel.x, pixel.y);
            target = Mix(target, color | qRgb(0, 0, 0), WeightOf(cover * opacity));
        }
    }
}

void Raster::DrawDashedStrip(std::span<const Point> points, int width, QRgb color)
{
    std::int64_t travelled = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const MajorAxis line(QPointF(points[i - 1].x, points[i - 1].y),
                             QPointF(points[i].x, points[i].y), m_visible);
        const int end = line.ColumnFrom(std::max(line.from.x(), line.to.x()));
        const int above = width / 2;
        const double top = line.from.y() - above;

        for (int x = line.ColumnFrom(std::min(line.from.x(), line.to.x())); x < end; ++x) {
            const auto distance = static_cast<std::int64_t>(std::abs(x + 0.5 - line.from.x()));
            if ((travelled + distance) / kDashLength % 2 == 0)
                continue;
            for (int y = line.RowFrom(top); y < line.RowFrom(top + width); ++y) {
                const Point pixel = line.Pixel(x, y);
                *PixelAt(pixel.x, pixel.y) = color | m_forcedAlpha;
            }
        }
        travelled += static_cast<std::int64_t>(std::abs(line.to.x() - line.from.x()));
    }
}

} // namespace tessaro
