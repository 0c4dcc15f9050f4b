#pragma once

#include "common/visuals/pictures_manager.h"
#include "common/visuals/text_style.h"
#include "common/visuals/visual.h"

namespace tessaro {

/// Files carry these numbers. With any other, a button shows neither picture nor text.
enum class ButtonPictureStyle { BesideText = 0, Fill = 1 };

struct ButtonInfo : VisualRecord<ButtonInfo, 80, 26> {
    TextStyle text{{}, {0xFF333333}, 0, TextAlign::Center};
    Color fillColor{0xFFE0E0E0};
    int picture = kUnknownPicture;
    ButtonPictureStyle pictureStyle = ButtonPictureStyle::BesideText;

    /// Everything but the wording of the text.
    void CopyProperties(const ButtonInfo& source);
};

/// A raised face with a text and perhaps a picture.
class P_Button final : public Visual<P_Button, ButtonInfo, VisualKind::Button> {
public:
    P_Button();

    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;

    bool pressed = false;
};

} // namespace tessaro
