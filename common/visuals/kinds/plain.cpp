#include "common/visuals/kinds/plain.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

constexpr int kEditTextInset = 4;

} // namespace

void P_Label::Paint(CCanvas& canvas) const
{
    DrawTextInRect(canvas, info.text, info.rect);
}

void P_Panel::Paint(CCanvas& canvas) const
{
    DrawChamferBox(canvas, info.rect, info.fillColor, info.borderColor);
}

void P_Edit::Paint(CCanvas& canvas) const
{
    DrawChamferBox(canvas, info.rect, info.backColor, info.borderColor);
    DrawTextInRect(canvas, info.text, info.rect.Adjusted(kEditTextInset, 0, -kEditTextInset, 0));
}

} // namespace tessaro
