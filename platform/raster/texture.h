#pragma once

#include "platform/geometry.h"
#include "platform/strings.h"

#include <QCache>
#include <QImage>

#include <memory>
#include <vector>

namespace tessaro {

/// A picture that the raster can draw. Its alpha is straight, not premultiplied.
class Texture {
public:
    explicit Texture(const QImage& image);

    /// Null for a file that is missing, cut short, absurdly large, or no PNG, BMP or JPEG.
    static std::unique_ptr<Texture> Load(const QString& path);

    Size GetSize() const { return {m_image.width(), m_image.height()}; }
    const QImage& Image() const { return m_image; }

    /// The picture stretched to a size, and kept for the next frame. A null image for a size that
    /// is larger than a screen.
    QImage Stretched(Size size) const;

    /// The colour at a place between (0, 0) and (1, 1), mixed from the four nearest pixels.
    QRgb Sample(double u, double v) const;

    /// The two pixels nearest to a place between 0 and 1 of a row or column, and the second's
    /// weight in their mix.
    struct Neighbours {
        int first;
        int second;
        unsigned weight;
    };
    static Neighbours Around(double place, int count);

    /// Sample for a whole row at once: the pixels of each column mixed at a place between 0 and 1.
    /// Mixing two neighbours of the row then gives the colour at a place in it.
    void SampleRow(double v, std::vector<QRgb>& row) const;

private:
    QRgb PixelAt(int x, int y) const;

    QImage m_image;
    mutable QCache<std::pair<int, int>, QImage> m_stretched;
};

} // namespace tessaro
