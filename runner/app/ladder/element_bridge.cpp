#include "runner/app/ladder/element_bridge.h"

#include "common/model/elements/records.h"

namespace tessaro::runner {

LdUiImpl CreateLdUi(PControl& element)
{
    UIInfo* info = &RecordOf(element).GetVisual().GetInfo();
    if (auto* label = dynamic_cast<LabelInfo*>(info))
        return {.textColor = &label->text.color, .text = &label->text.text};
    if (auto* panel = dynamic_cast<PanelInfo*>(info))
        return {.backColor = &panel->fillColor};
    if (auto* edit = dynamic_cast<EditInfo*>(info))
        return {.backColor = &edit->backColor, .textColor = &edit->text.color};
    if (auto* button = dynamic_cast<ButtonInfo*>(info))
        return {.backColor = &button->fillColor,
                .textColor = &button->text.color,
                .text = &button->text.text,
                .picture = &button->picture};
    if (auto* picture = dynamic_cast<PictureInfo*>(info))
        return {.picture = &picture->picture};
    if (auto* gauge = dynamic_cast<InstrBoardInfo*>(info))
        return {.backColor = &gauge->backColor, .textColor = &gauge->textColor};
    if (auto* bar = dynamic_cast<BarProperties*>(info))
        return {.backColor = &bar->backColor, .barColor = &bar->barColor};
    if (auto* scale = dynamic_cast<ScaleInfo*>(info))
        return {.textColor = &scale->textColor};
    return {};
}

} // namespace tessaro::runner
