#include "common/visuals/icons.h"

namespace tessaro {

namespace {

const Texture& InvalidIcon()
{
    static const Texture icon(QImage(u":/icons/marks/invalid.png"_s));
    return icon;
}

} // namespace

void DrawInvalidIcon(CCanvas& canvas, const Rect& element)
{
    canvas.Device().DrawTexture(InvalidIconRect(element), InvalidIcon());
}

Rect InvalidIconRect(const Rect& element)
{
    const Size size = InvalidIcon().GetSize();
    return Rect::At({element.right, element.top}, size).Translated(-size.width, 0);
}

void DrawLockIcon(CCanvas& canvas, const Rect& rect)
{
    static const Texture icon(QImage(u":/icons/marks/lock.png"_s));
    canvas.Device().DrawTexture(rect, icon);
}

} // namespace tessaro
