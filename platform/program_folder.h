#pragma once

#include "platform/strings.h"

namespace tessaro {

/// The folder of the running program, ending in a slash. It holds both programs, their pictures,
/// `Config.ini` and the published project.
QString GetProgramDir();

/// The editor's settings file.
QString GetConfigIniPath();

/// Moves the program folder, so that a test or a benchmark works in one of its own.
void SetProgramDir(const QString& folder);

} // namespace tessaro
