#pragma once

#include "common/visuals/kinds/alarm_lamp.h"
#include "common/visuals/kinds/bars.h"
#include "common/visuals/kinds/button.h"
#include "common/visuals/kinds/gauge.h"
#include "common/visuals/kinds/picture.h"
#include "common/visuals/kinds/plain.h"
#include "common/visuals/kinds/scale.h"
#include "common/visuals/kinds/switch.h"
#include "common/visuals/kinds/table.h"
#include "common/visuals/primitives.h"
#include "common/visuals/redraw.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <QBuffer>

namespace tessaro {

inline QByteArray Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// An empty page of a project, on a canvas without a window.
class PageFixture : public testing::Test {
protected:
    static constexpr QRgb kPaper = 0xFF123456;

    PageFixture()
    {
        pictures.Names().SetProjectFolder(project.Path());
        canvas.SetColor(Color::FromRgb(0x12, 0x34, 0x56));
        canvas.Create({640, 480});
    }

    /// A visual at the origin, in its own size.
    template <typename Kind>
    Kind& Add()
    {
        return static_cast<Kind&>(controls.Add(std::make_unique<Kind>()));
    }

    template <typename Kind>
    Kind& Add(const Rect& rect)
    {
        Kind& visual = Add<Kind>();
        visual.SetRect(rect);
        return visual;
    }

    void WritePicture(const QString& name, const QByteArray& file)
    {
        project.Write("pictures/" + name, file);
        pictures.Names().RebuildProject();
    }

    /// A red picture whose top left quarter is green.
    int Import(const QString& name, Size size)
    {
        QImage image(size.width, size.height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter(&image).fillRect(0, 0, size.width / 2, size.height / 2, Qt::green);
        WritePicture(name, Encoded(image, "png"));
        return pictures.LookupPictureIndex(name);
    }

    void Draw() { RedrawAll(canvas, controls); }
    QRgb At(int x, int y) const { return canvas.Pixels().pixel(x, y); }

    /// The rectangle around those pixels of an area that match.
    Rect Bounds(const testing::Matcher<QRgb>& matcher, const Rect& area = {0, 0, 640, 480}) const
    {
        Rect bounds;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (matcher.Matches(At(x, y)))
                    bounds = bounds.United(Rect::At({x, y}, {1, 1}));
        return bounds;
    }

    Rect Painted() const { return Bounds(testing::Ne(kPaper)); }

    ScratchFolder project;
    FontsManager fonts;
    PicturesManager pictures;
    CCanvas canvas{fonts, pictures};
    ControlManager controls;
};

} // namespace tessaro
