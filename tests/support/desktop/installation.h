#pragma once

#include "tests/support/folders.h"

namespace tessaro {

/// A copy of the program folder as the build made it, without settings, project or history.
class Installation : public ScratchFolder {
public:
    Installation();
};

} // namespace tessaro
