#pragma once

#include "platform/strings.h"

namespace tessaro {

/// The face of the texts on a page, and that of dialogs and controls.
inline constexpr QStringView kElementFace = u"Tahoma";
inline constexpr QStringView kInterfaceFace = u"微软雅黑";

/// Makes Qt's own dialogs and buttons speak Chinese, and gives both faces a substitute that has
/// the glyphs where they are not installed. To be called once the QApplication exists.
void InstallChineseInterface();

} // namespace tessaro
