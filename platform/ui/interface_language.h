#pragma once

#include "platform/interface_language.h"

namespace tessaro {

/// Makes Qt's own dialogs and buttons speak Chinese, and gives both faces a substitute that has
/// the glyphs where they are not installed. To be called once the QApplication exists.
void InstallChineseInterface();

} // namespace tessaro
