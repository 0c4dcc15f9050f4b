#include "common/visuals/kinds/picture.h"

#include "common/visuals/canvas.h"

namespace tessaro {
namespace {

/// Where a picture of the given size is drawn; a centred one larger than the element overhangs
/// all its edges alike.
Rect Destination(const PictureInfo& info, Size size)
{
    const Rect& rect = info.rect;
    if (info.mode != PictureMode::Centered)
        return rect;
    return Rect::At(rect.TopLeft(), size)
        .Translated((rect.Width() - size.width) / 2, (rect.Height() - size.height) / 2);
}

} // namespace

void P_Picture::Paint(CCanvas& canvas) const
{
    const Texture* texture = canvas.Pictures().GetPictureTexture(info.picture);
    if (!texture)
        return;

    const Rect destination = Destination(info, texture->GetSize());
    switch (info.mode) {
    case PictureMode::Centered:
    case PictureMode::Stretched:
        canvas.Device().DrawTexture(destination, *texture);
        break;
    case PictureMode::Tiled:
        canvas.Device().TileTexture(destination, *texture);
        break;
    }
}

Rect P_Picture::PaintedRect(CCanvas& canvas) const
{
    const Texture* texture = canvas.Pictures().GetPictureTexture(info.picture);
    return texture ? Destination(info, texture->GetSize()) : Rect{};
}

} // namespace tessaro
