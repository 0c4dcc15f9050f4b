#include "common/visuals/kinds/picture.h"

#include "common/visuals/canvas.h"

namespace tessaro {

void P_Picture::Paint(CCanvas& canvas) const
{
    const Texture* texture = canvas.Pictures().GetPictureTexture(info.picture);
    if (!texture)
        return;

    const Rect& rect = info.rect;
    const Size size = texture->GetSize();
    switch (info.mode) {
    case PictureMode::Centered: {
        // A picture larger than the element is cut at its edges, not at its outline's.
        const Raster::Scissor inside(canvas.Device(), rect);
        canvas.Device().DrawTexture(
            Rect::At(rect.TopLeft(), size)
                .Translated((rect.Width() - size.width) / 2, (rect.Height() - size.height) / 2),
            *texture);
        break;
    }
    case PictureMode::Stretched:
        canvas.Device().DrawTexture(rect, *texture);
        break;
    case PictureMode::Tiled:
        canvas.Device().TileTexture(rect, *texture);
        break;
    }
}

} // namespace tessaro
