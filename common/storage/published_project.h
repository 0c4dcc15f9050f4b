#pragma once

#include "platform/strings.h"

// Where the editor puts a project, and how Runner finds it there.

namespace tessaro {

/// The folder `project` beside the programs, ending in a slash.
QString GetPublishedDir();

/// The path of the first project file, by name, in a folder (ending in a slash). Empty when there
/// is none.
QString FindProjectFile(const QString& folder);

} // namespace tessaro
