#pragma once

#include "platform/profile_file.h"

#include <QMainWindow>
#include <QToolBar>

// The layout of a window's toolbars in a profile file. Each is stored under its object name, as
// "visible,docked,left,top,right,bottom": on the screen when it floats, else within the window.

namespace tessaro::editor {

void SaveToolbarLayout(const QMainWindow& window, const ProfileFile& profile);

/// Docks the window's toolbars at the top, in the rows and the order of their rectangles, or floats
/// them where they can be reached. One that the file does not know floats at the screen's corner.
void LoadToolbarLayout(QMainWindow& window, const ProfileFile& profile);

} // namespace tessaro::editor
