#include "common/visuals/kinds/button.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

// How much lighter or darker than the fill colour.
constexpr int kHighlight = 34;
constexpr int kBevel = 8;
constexpr int kShadow = -51;
constexpr int kPressed = 16;

constexpr int kHighlightHeight = 3;
constexpr int kShadowHeight = 2;
constexpr int kPictureGap = 4;

struct ButtonContent {
    Rect picture;
    Rect text;
};

Rect TopBand(const Rect& rect)
{
    return Rect{rect.left, rect.top, rect.right, rect.top}.Adjusted(0, 0, 0, kHighlightHeight);
}

Rect BottomBand(const Rect& rect)
{
    return Rect{rect.left, rect.bottom, rect.right, rect.bottom}.Adjusted(0, -kShadowHeight, 0, 0);
}

void DrawRaisedFace(CCanvas& canvas, const Rect& rect, Color fill)
{
    Raster& raster = canvas.Device();
    const auto shade = [fill](int amount) { return ToRgba(Shade(fill, amount)); };
    const Rect inner = rect.Inflated(-1);

    raster.FillRect(rect, ToRgba(fill));
    raster.FillGradient(TopBand(rect), shade(kHighlight), shade(kBevel));
    raster.FillGradient(BottomBand(rect), shade(-kBevel), shade(kShadow));
    raster.DrawLine(QPoint(inner.left, inner.top), QPoint(inner.left, inner.bottom), shade(kBevel));
    raster.DrawLine(QPoint(inner.right, inner.top), QPoint(inner.right, inner.bottom),
                    shade(-kBevel));
}

ButtonContent LayoutButtonContent(CCanvas& canvas, const ButtonInfo& info, bool pressed)
{
    const Rect& rect = info.rect;
    const int shift = pressed ? 1 : 0;
    if (info.pictureStyle == ButtonPictureStyle::Fill)
        return {rect, rect.Adjusted(shift, shift, 0, 0)};
    if (info.pictureStyle != ButtonPictureStyle::BesideText)
        return {};

    const Size picture = canvas.Pictures().GetPictureSize(info.picture);
    const int textWidth = canvas.Fonts().Measure(info.text.font, info.text.text).width;
    const int x = (rect.Width() - picture.width - kPictureGap - textWidth) / 2 + shift;
    const int y = (rect.Height() - picture.height) / 2 + shift;
    return {Rect::At(rect.TopLeft(), picture).Translated(x, y),
            Rect::At(rect.TopLeft(), {textWidth, rect.Height()})
                .Translated(x + picture.width + kPictureGap, shift)};
}

} // namespace

void ButtonInfo::CopyProperties(const ButtonInfo& source)
{
    const QString wording = text.text;
    *this = source;
    text.text = wording;
}

P_Button::P_Button()
{
    info.text.text = u"按钮"_s;
}

void P_Button::Paint(CCanvas& canvas) const
{
    if (pressed)
        FillChamferRect(canvas, info.rect, Shade(info.fillColor, kPressed));
    else
        DrawRaisedFace(canvas, info.rect, info.fillColor);
    FrameChamferRect(canvas, info.rect, Shade(info.fillColor, kShadow));

    // Content larger than the button stays centred on it, and overhangs both edges.
    const ButtonContent content = LayoutButtonContent(canvas, info, pressed);
    if (!content.picture.IsEmpty())
        if (const Texture* texture = canvas.Pictures().GetPictureTexture(info.picture))
            canvas.Device().DrawTexture(content.picture, *texture);
    DrawTextInRect(canvas, info.text, content.text);
}

Rect P_Button::PaintedRect(CCanvas& canvas) const
{
    // Either way up, so that a press and a release need only redraw the button. A press moves the
    // content a pixel to the right and down, if at all.
    const ButtonContent content = LayoutButtonContent(canvas, info, false);
    const Rect reach = content.picture.United(content.text);
    return Visual::PaintedRect(canvas)
        .United(TopBand(info.rect))
        .United(BottomBand(info.rect))
        .United(reach)
        .United(reach.Translated(1, 1));
}

} // namespace tessaro
