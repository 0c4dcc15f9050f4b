#pragma once

#include "common/visuals/color.h"
#include "common/visuals/control.h"

namespace tessaro::runner {

/// The properties of one element that a script can set, as they lie in its visual's record; null
/// where the visual has none. A change shows with the next frame.
struct LdUiImpl {
    Color* backColor = nullptr;
    Color* barColor = nullptr;
    Color* textColor = nullptr;
    QString* text = nullptr;
    int* picture = nullptr;
};

/// It has every property for which IsCommandSupported holds, and is valid while the element lives.
LdUiImpl CreateLdUi(PControl& element);

} // namespace tessaro::runner
