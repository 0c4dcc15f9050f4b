#pragma once

#include "common/visuals/color.h"
#include "common/visuals/fonts_manager.h"
#include "common/visuals/pictures_manager.h"
#include "platform/raster/raster.h"

#include <functional>

namespace tessaro {

/// What a page is drawn on: a back buffer, and the fonts and pictures to draw with. It works
/// without a window; CanvasWidget shows it in one.
///
/// Outlines lie on the right and bottom edges of their rectangles, one pixel outside. So the canvas
/// clears and presents kMargin more on every side than it is asked to.
class CCanvas {
public:
    static constexpr int kMargin = 1;

    /// Is told which part of the back buffer is ready to be shown.
    using Presenter = std::function<void(const Rect&)>;

    explicit CCanvas(FontsManager& fonts = GetFontsManager(),
                     PicturesManager& pictures = GetPicturesManager());

    /// Makes the back buffer, 600 wide or 480 high where the size says 0.
    bool Create(Size size);

    /// Stores the size and, unless that is empty, makes a new back buffer. All of it is then to be
    /// redrawn.
    void Resize(Size size);
    Size GetSize() const { return m_size; }

    /// False while there is no back buffer: the device is lost.
    bool IsDeviceOk() const { return m_raster.IsOk(); }

    /// Tries again to make the back buffer.
    bool ResetDevice();

    /// The colour that ClearRect paints; a page sets its background here.
    void SetColor(Color color) { m_color = color; }

    void ClearRect(const Rect& rect);

    /// The outline of the rubber band.
    void DrawDashedRect(const Rect& rect);

    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    void Present(const Rect& rect);

    const QImage& Pixels() const { return m_raster.Pixels(); }
    Raster& Device() { return m_raster; }
    FontsManager& Fonts() { return m_fonts; }
    PicturesManager& Pictures() { return m_pictures; }

private:
    FontsManager& m_fonts;
    PicturesManager& m_pictures;
    Raster m_raster;
    Size m_size;
    Color m_color{0xFFFFFF};
    Presenter m_presenter;
};

/// The canvas of the program's view.
CCanvas& GetCanvas();

} // namespace tessaro
