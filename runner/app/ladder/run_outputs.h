#pragma once

#include "common/ladder/element.h"
#include "runner/app/ladder/operands.h"
#include "runner/app/ladder/run_script.h"

namespace tessaro::runner {

/// For a valid coil or function box. A coil writes its power in every scan; a function acts in
/// every scan in which it has power. Empty for a function whose element is not on the page now, or
/// that reads an address that is not polled.
LdRunOutput CreateLdRunOutput(const LdElement& element, LdOperands& operands);

} // namespace tessaro::runner
