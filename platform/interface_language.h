#pragma once

#include "platform/strings.h"

namespace tessaro {

/// The face of the texts on a page, and that of dialogs and controls.
inline constexpr QStringView kElementFace = u"Tahoma";
inline constexpr QStringView kInterfaceFace = u"微软雅黑";

} // namespace tessaro
