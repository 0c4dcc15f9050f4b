#pragma once

#include "common/model/project.h"

// A page's file bears the page's name and lies in the project folder. It holds the background
// colour, the data set, the elements and the script. A page whose name the project does not accept
// has no file.

namespace tessaro {

class ControlManager;

/// After a failure the earlier file is whole.
[[nodiscard]] bool SavePageFile(const CProject& project, const IPage& page,
                                const ControlManager& elements, const LdPage& script);

/// Reads the file of a new page, and adds the elements that AppEnvironment's factory makes for it.
/// False, with nothing changed, when there is no page file.
[[nodiscard]] bool LoadPageFile(const CProject& project, IPage& page, ControlManager& elements,
                                LdPage& script);

} // namespace tessaro
