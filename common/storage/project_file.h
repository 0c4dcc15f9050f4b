#pragma once

#include "common/model/project.h"

// The project file holds the page list, the users, the channels, the background data set, the
// alarms and the background script. Users, channels and alarms come from and go to their stores.

namespace tessaro {

/// Writes the file at the project's path. After a failure the earlier file is whole.
[[nodiscard]] bool SaveProjectFile(const CProject& project, const LdPage& backgroundScript);

/// Reads the file at the project's path into a new project, and adds to the stores. False, with
/// nothing changed, when it is no project file or the user declines one of a later version.
[[nodiscard]] bool LoadProjectFile(CProject& project, LdPage& backgroundScript);

} // namespace tessaro
