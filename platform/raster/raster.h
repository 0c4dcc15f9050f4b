#pragma once

#include "platform/geometry.h"
#include "platform/raster/texture.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace tessaro {

/// How what is drawn meets what is there.
enum class Blend {
    Replace, ///< alpha has no effect on the colour
    Alpha,   ///< laid over it
    Add,     ///< every channel added, alpha too, up to 255
};

/// A corner of a textured shape, and the place in the texture that it shows.
struct TextureVertex {
    QPointF position;
    QPointF source;
};

/// A buffer of pixels and the ways to draw into it. It needs no window.
///
/// Whole coordinates are the centres of pixels. A filled shape takes the pixels on its left and top
/// edges and leaves those on its right and bottom edges; a line takes its first pixel and leaves
/// its last. Any coordinates will do: the work is bounded by the scissor, and the scissor never
/// changes the colour of a pixel inside it.
class Raster {
public:
    /// Narrows the scissor while it lives.
    class Scissor {
    public:
        Scissor(Raster& raster, const Rect& rect);
        Scissor(const Scissor&) = delete;
        Scissor& operator=(const Scissor&) = delete;
        ~Scissor();

    private:
        Raster& m_raster;
        Rect m_before;
    };

    /// Makes a new, black buffer. Where that fails there is none, and nothing is drawn.
    bool Reset(Size size);
    bool IsOk() const { return !m_image.isNull(); }
    const QImage& Pixels() const { return m_image; }

    /// The pixels that drawing can reach.
    const Rect& Visible() const { return m_visible; }

    void FillRect(const Rect& rect, QRgb color, Blend blend = Blend::Replace);
    void FillGradient(const Rect& rect, QRgb top, QRgb bottom);
    void FillConvex(std::span<const QPointF> corners, QRgb color, Blend blend = Blend::Replace);

    /// Lays triangles over the buffer that shade from their common centre to the rim.
    void FillShadedFan(QPointF centre, QRgb centreColor, std::span<const QPointF> rim,
                       QRgb rimColor);

    void DrawLine(QPointF from, QPointF to, QRgb color);
    void DrawLineStrip(std::span<const QPointF> points, QRgb color);
    void DrawSmoothLine(QPointF from, QPointF to, double width, QRgb color);

    /// Dashes and gaps of two pixels along a strip of horizontal and vertical lines.
    void DrawDashedStrip(std::span<const Point> points, int width, QRgb color);

    /// Stretches a texture over a rectangle.
    void DrawTexture(const Rect& rect, const Texture& texture, Blend blend = Blend::Alpha);

    /// Repeats a texture at its own size, from the top left corner.
    void TileTexture(const Rect& rect, const Texture& texture);

    /// Lays a texture over any convex quadrilateral.
    void DrawQuad(const std::array<TextureVertex, 4>& corners, const Texture& texture);

    /// Draws text vertically centred in a rectangle, aligned on its whole length however long it
    /// is, and cut off at its edges.
    void DrawText(const Rect& rect, const QString& text, const QFont& font,
                  Qt::Alignment horizontal, QRgb color);

    /// The room that DrawText needs.
    static Size MeasureText(const QString& text, const QFont& font);

    /// Lets `draw` paint a rectangle off screen, in the same coordinates, on a ground that keeps
    /// its alpha. The result is then laid over the buffer.
    void Compose(const Rect& rect, QRgb ground, const std::function<void(Raster&)>& draw);

private:
    bool Allocate(Size size, QImage::Format format);
    QRgb* PixelAt(int x, int y) const
    {
        return m_pixels + (y - m_origin.y) * m_stride + (x - m_origin.x);
    }
    QRgb Blended(QRgb below, QRgb color, Blend blend) const;
    void FillSpan(int y, int left, int right, QRgb color, Blend blend);
    void DrawImage(const Rect& part, Point corner, const QImage& image, Blend blend);
    void DrawHugeTexture(const Rect& rect, const Texture& texture, Blend blend);

    /// Colours a triangle's pixels by the weights that its second and third corner have in them.
    template <typename Shader>
    void ShadeTriangle(const std::array<QPointF, 3>& corners, const Shader& shader);

    /// The painter, in our coordinates and clipped to a part of what is visible.
    QPainter& PainterFor(const Rect& clip, Blend blend = Blend::Alpha);

    QImage m_image;
    QPainter m_painter;
    QRgb* m_pixels = nullptr;
    std::ptrdiff_t m_stride = 0;
    QRgb m_forcedAlpha = 0; ///< a buffer without alpha must hold 255 in its place
    Point m_origin;         ///< the coordinates of the buffer's first pixel
    Rect m_visible;
    std::unique_ptr<Raster> m_scratch;
};

} // namespace tessaro
