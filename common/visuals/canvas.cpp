#include "common/visuals/canvas.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

constexpr Size kDefaultSize{600, 480};
constexpr QRgb kBandColor = 0xFF888866;
constexpr int kBandWidth = 2;

} // namespace

CCanvas::CCanvas(FontsManager& fonts, PicturesManager& pictures)
    : m_fonts(fonts)
    , m_pictures(pictures)
{
}

bool CCanvas::Create(Size size)
{
    m_size = {size.width != 0 ? size.width : kDefaultSize.width,
              size.height != 0 ? size.height : kDefaultSize.height};
    return m_raster.Reset(m_size);
}

void CCanvas::Resize(Size size)
{
    m_size = size;
    ResetDevice();
}

bool CCanvas::ResetDevice()
{
    return m_size.width <= 0 || m_size.height <= 0 || m_raster.Reset(m_size);
}

void CCanvas::ClearRect(const Rect& rect)
{
    m_raster.FillRect(rect.Inflated(kMargin), ToRgba(m_color));
}

void CCanvas::DrawDashedRect(const Rect& rect)
{
    const Point outline[] = {rect.TopLeft(),
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom},
                             rect.TopLeft()};
    m_raster.DrawDashedStrip(outline, kBandWidth, kBandColor);
}

void CCanvas::Present(const Rect& rect)
{
    const Rect part =
        rect.Inflated(kMargin).Intersected({0, 0, Pixels().width(), Pixels().height()});
    if (m_presenter && !part.IsEmpty())
        m_presenter(part);
}

CCanvas& GetCanvas()
{
    static CCanvas canvas;
    return canvas;
}

} // namespace tessaro
