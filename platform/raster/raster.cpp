#include "platform/raster/raster.h"

#include "platform/raster/pixels.h"

#include <numeric>

namespace tessaro {
namespace {

constexpr int kMaxSide = 16384;

/// Qt lays text out in fixed-point numbers that end at 2 to the 25th. A longer text is laid out a
/// piece at a time, and a piece that starts further away cannot reach the buffer.
constexpr qsizetype kMaxTextLength = 2048;
constexpr double kMaxTextDistance = 1 << 23;

/// Laying out a text costs as much as its length, and no page needs more than this to fill the
/// widest buffer many times over. Only what a file holds beyond it is left out.
constexpr qsizetype kMaxLaidOutLength = 1 << 16;

/// A text in pieces short enough for Qt, none of which splits a character in two.
std::vector<QStringView> SplitText(const QString& text)
{
    const auto isSplit = [&](qsizetype at) {
        return at < text.size() && text[at].isLowSurrogate();
    };
    std::vector<QStringView> pieces;
    qsizetype end = std::min(text.size(), kMaxLaidOutLength);
    if (isSplit(end))
        --end;
    for (qsizetype at = 0; at < end;) {
        qsizetype length = std::min(kMaxTextLength, end - at);
        if (isSplit(at + length))
            --length;
        pieces.push_back(QStringView(text).mid(at, length));
        at += length;
    }
    return pieces;
}

double Advance(const QFontMetricsF& metrics, std::span<const QStringView> pieces)
{
    return std::accumulate(pieces.begin(), pieces.end(), 0.0, [&](double sum, QStringView piece) {
        return sum + metrics.horizontalAdvance(piece.toString());
    });
}

/// For a rectangle that is known to lie near the buffer.
QRect ToQRect(const Rect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// The same bytes under another name. The image must outlive the result.
QImage Reinterpreted(const QImage& image, QImage::Format format)
{
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine(), format};
}

} // namespace

Raster::Scissor::Scissor(Raster& raster, const Rect& rect)
    : m_raster(raster)
    , m_before(std::exchange(raster.m_visible, raster.m_visible.Intersected(rect)))
{
}

Raster::Scissor::~Scissor()
{
    m_raster.m_visible = m_before.Intersected(
        Rect::At(m_raster.m_origin, {m_raster.m_image.width(), m_raster.m_image.height()}));
}

bool Raster::Reset(Size size)
{
    m_scratch.reset();
    if (!Allocate(size, QImage::Format_RGB32))
        return false;
    FillRect(m_visible, qRgb(0, 0, 0));
    return true;
}

bool Raster::Allocate(Size size, QImage::Format format)
{
    if (m_painter.isActive())
        m_painter.end();
    m_image = {}; // first, so that there are never two
    if (std::max(size.width, size.height) <= kMaxSide)
        m_image = QImage(size.width, size.height, format);

    m_visible = {0, 0, m_image.width(), m_image.height()};
    m_pixels = reinterpret_cast<QRgb*>(m_image.bits());
    m_stride = m_image.width();
    m_forcedAlpha = m_image.hasAlphaChannel() ? 0 : qRgb(0, 0, 0);
    return IsOk() && m_painter.begin(&m_image);
}

QPainter& Raster::PainterFor(const Rect& clip, Blend blend)
{
    m_painter.setClipRect(ToQRect(clip));
    m_painter.setCompositionMode(blend == Blend::Add ? QPainter::CompositionMode_Plus
                                     : blend == Blend::Replace
                                     ? QPainter::CompositionMode_Source
                                     : QPainter::CompositionMode_SourceOver);
    return m_painter;
}

void Raster::DrawImage(const Rect& part, Point corner, const QImage& image, Blend blend)
{
    // Qt hands anything taller to other threads, and waiting for them costs more than the work.
    constexpr int kBandHeight = 64;

    QPainter& painter = PainterFor(part, blend);
    for (int y = part.top; y < part.bottom; y += kBandHeight)
        painter.drawImage(part.left, y, image, part.left - corner.x, y - corner.y, part.Width(),
                          std::min(kBandHeight, part.bottom - y));
}

void Raster::DrawTexture(const Rect& rect, const Texture& texture, Blend blend)
{
    const Rect part = rect.Intersected(m_visible);
    if (part.IsEmpty())
        return;

    const QImage stretched = texture.Stretched(rect.GetSize());
    if (stretched.isNull()) {
        DrawHugeTexture(rect, texture, blend);
        return;
    }
    // Called premultiplied, straight bytes are added as they are.
    DrawImage(part, rect.TopLeft(),
              blend == Blend::Add ? Reinterpreted(stretched, QImage::Format_ARGB32_Premultiplied)
                                  : stretched,
              blend);
}

void Raster::DrawHugeTexture(const Rect& rect, const Texture& texture, Blend blend)
{
    const auto place = [](int pixel, double low, double high) {
        return (pixel - low + 0.5) / (high - low);
    };
    const Rect part = rect.Intersected(m_visible);
    std::vector<Texture::Neighbours> columns;
    for (int x = part.left; x < part.right; ++x)
        columns.push_back(
            Texture::Around(place(x, rect.left, rect.right), texture.GetSize().width));

    std::vector<QRgb> row;
    for (int y = part.top; y < part.bottom; ++y) {
        texture.SampleRow(place(y, rect.top, rect.bottom), row);
        QRgb* pixel = PixelAt(part.left, y);
        for (const Texture::Neighbours& column : columns) {
            *pixel =
                Blended(*pixel, Mix(row[column.first], row[column.second], column.weight), blend);
            ++pixel;
        }
    }
}

void Raster::TileTexture(const Rect& rect, const Texture& texture)
{
    const Rect part = rect.Intersected(m_visible);
    if (part.IsEmpty())
        return;

    QPainter& painter = PainterFor(part);
    painter.setBrushOrigin(rect.left % texture.GetSize().width,
                           rect.top % texture.GetSize().height);
    painter.fillRect(ToQRect(part), QBrush(texture.Image()));
}

void Raster::DrawText(const Rect& rect, const QString& text, const QFont& font,
                      Qt::Alignment horizontal, QRgb color)
{
    const Rect part = rect.Intersected(m_visible);
    if (part.IsEmpty() || text.isEmpty())
        return;

    // The text hangs on a point, so that the rectangle's size does not matter.
    const double x = horizontal == Qt::AlignLeft ? rect.left
        : horizontal == Qt::AlignRight           ? rect.right
                                                 : std::midpoint<double>(rect.left, rect.right);
    const double y = std::midpoint<double>(rect.top, rect.bottom);

    QPainter& painter = PainterFor(part);
    if (painter.font() != font)
        painter.setFont(font);
    if (painter.pen().color().rgba() != color)
        painter.setPen(QColor::fromRgba(color));
    const auto draw = [&](double at, Qt::Alignment alignment, const QString& shown) {
        if (std::max(std::abs(at), std::abs(y)) <= kMaxTextDistance)
            painter.drawText(QRectF(at, y, 0, 0), alignment | Qt::AlignVCenter | Qt::TextDontClip,
                             shown);
    };
    if (text.size() <= kMaxTextLength) {
        draw(x, horizontal, text);
        return;
    }

    // Aligned as a whole, then drawn from its left end a piece at a time where it can be seen.
    const QFontMetricsF metrics(font);
    const std::vector<QStringView> pieces = SplitText(text);
    const double width = Advance(metrics, pieces);
    double left = horizontal == Qt::AlignLeft ? x
        : horizontal == Qt::AlignRight        ? x - width
                                              : x - width / 2;
    for (const QStringView piece : pieces) {
        if (left > part.right)
            break;
        const QString shown = piece.toString();
        const double advance = metrics.horizontalAdvance(shown);
        if (left + advance >= part.left)
            draw(left, Qt::AlignLeft, shown);
        left += advance;
    }
}

Size Raster::MeasureText(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    Size size;
    for (const QStringView piece : SplitText(text)) {
        const QSize part = metrics.size(0, piece.toString());
        size = {Saturate(std::int64_t{size.width} + part.width()), part.height()};
    }
    return size;
}

void Raster::Compose(const Rect& rect, QRgb ground, const std::function<void(Raster&)>& draw)
{
    const Rect part = rect.Intersected(m_visible);
    if (part.IsEmpty())
        return;

    if (!m_scratch)
        m_scratch = std::make_unique<Raster>();
    Raster& scratch = *m_scratch;
    const QSize needed = scratch.m_image.size().expandedTo({part.Width(), part.Height()});
    if (needed != scratch.m_image.size()
        && !scratch.Allocate({needed.width(), needed.height()},
                             QImage::Format_ARGB32_Premultiplied))
        return;

    scratch.m_origin = part.TopLeft();
    scratch.m_visible = part;
    scratch.m_painter.setTransform(QTransform::fromTranslate(-part.left, -part.top));
    scratch.FillRect(part, ground);
    draw(scratch);

    // Qt took the bytes for premultiplied and so left them alone; in truth their alpha is straight.
    DrawImage(part, part.TopLeft(), Reinterpreted(scratch.m_image, QImage::Format_ARGB32),
              Blend::Alpha);
}

} // namespace tessaro
