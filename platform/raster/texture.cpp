#include "platform/raster/texture.h"

#include "platform/raster/pixels.h"
#include "platform/safe_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace tessaro {
namespace {

constexpr int kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 8192 * 4096;

/// The stretched copies of one texture together, in pixels: a little more than a 4K screen.
constexpr std::int64_t kStretchedPixels = 4096 * 2304;

/// A small copy counts as this many, so that resizing an element leaves only so many behind.
constexpr std::int64_t kLeastCost = kStretchedPixels / 32;

std::int64_t Area(int width, int height)
{
    return std::int64_t{width} * height;
}

bool IsWholeBmp(const QByteArray& file, QSize size)
{
    constexpr int kPixelOffset = 10;
    constexpr int kHeaderSize = 14;
    constexpr int kDepth = 28;
    constexpr int kCompression = 30;
    constexpr int kPixelBytes = 34;
    constexpr quint32 kShortHeader = 12;
    constexpr int kShortHeaderDepth = 24;

    const QByteArray header = file.leftJustified(kPixelBytes + 4, '\0', true);
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(header.data() + at); };
    const auto number = [&](int at) { return qFromLittleEndian<quint32>(header.data() + at); };

    const bool isShort = number(kHeaderSize) == kShortHeader;
    const bool isRunLength = !isShort && (number(kCompression) == 1 || number(kCompression) == 2);
    const int rowBytes = (size.width() * word(isShort ? kShortHeaderDepth : kDepth) + 31) / 32 * 4;
    return file.size() >= number(kPixelOffset)
        + (isRunLength ? number(kPixelBytes) : Area(rowBytes, size.height()));
}

/// Qt notices a PNG that was cut short, but makes up the missing part of the other two.
bool IsWhole(const QByteArray& file, const QByteArray& format, QSize size)
{
    if (format == "jpeg") // a thumbnail inside has markers of its own, so they are counted
        return file.endsWith("\xFF\xD9") || file.count("\xFF\xD9") >= file.count("\xFF\xD8\xFF");
    return format == "bmp" ? IsWholeBmp(file, size) : format == "png";
}

QImage WithStraightAlpha(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

} // namespace

Texture::Texture(const QImage& image)
    : m_image(WithStraightAlpha(image))
    , m_stretched(kStretchedPixels)
{
}

std::unique_ptr<Texture> Texture::Load(const QString& path)
{
    std::optional<QByteArray> file = ReadWholeFile(path);
    if (!file)
        return nullptr;

    QBuffer buffer(&*file);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > kMaxSide
        || Area(size.width(), size.height()) > kMaxPixels || !IsWhole(*file, reader.format(), size))
        return nullptr;

    auto texture = std::make_unique<Texture>(reader.read());
    return texture->Image().isNull() ? nullptr : std::move(texture);
}

QImage Texture::Stretched(Size size) const
{
    if (size == GetSize())
        return m_image;
    const std::int64_t pixels = Area(size.width, size.height);
    if (pixels > kStretchedPixels || std::max(size.width, size.height) > kMaxSide)
        return {};

    const std::pair key(size.width, size.height);
    if (const QImage* known = m_stretched.object(key))
        return *known;
    const QImage stretched = WithStraightAlpha(
        m_image.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_stretched.insert(key, new QImage(stretched), std::max(pixels, kLeastCost));
    return stretched;
}

QRgb Texture::Sample(double u, double v) const
{
    const Neighbours x = Around(u, m_image.width());
    const Neighbours y = Around(v, m_image.height());
    const auto column = [&](int i) {
        return Mix(PixelAt(i, y.first), PixelAt(i, y.second), y.weight);
    };
    return Mix(column(x.first), column(x.second), x.weight);
}

void Texture::SampleRow(double v, std::vector<QRgb>& row) const
{
    const Neighbours y = Around(v, m_image.height());
    row.resize(m_image.width());
    for (int i = 0; i < m_image.width(); ++i)
        row[i] = Mix(PixelAt(i, y.first), PixelAt(i, y.second), y.weight);
}

Texture::Neighbours Texture::Around(double place, int count)
{
    const double exact = std::clamp(place * count - 0.5, 0.0, count - 1.0);
    const int first = static_cast<int>(exact);
    return {first, std::min(first + 1, count - 1), WeightOf(exact - first)};
}

QRgb Texture::PixelAt(int x, int y) const
{
    return reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x];
}

} // namespace tessaro
