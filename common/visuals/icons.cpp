#include "common/visuals/icons.h"

namespace tessaro {

void DrawInvalidIcon(CCanvas& canvas, const Rect& element)
{
    static const Texture icon(QImage(u":/icons/marks/invalid.png"_s));
    const Size size = icon.GetSize();
    canvas.Device().DrawTexture(
        Rect::At({element.right, element.top}, size).Translated(-size.width, 0), icon);
}

void DrawLockIcon(CCanvas& canvas, const Rect& rect)
{
    static const Texture icon(QImage(u":/icons/marks/lock.png"_s));
    canvas.Device().DrawTexture(rect, icon);
}

} // namespace tessaro
