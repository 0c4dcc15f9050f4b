#pragma once

#include "common/ladder/element.h"
#include "runner/app/ladder/operands.h"
#include "runner/app/ladder/run_script.h"

namespace tessaro::runner {

/// For a valid contact or an edge. A condition whose operands cannot be read is false, and an edge
/// starts out as if it had had no power.
LdRunSwitch CreateLdRunSwitch(const LdElement& element, const LdOperands& operands);

} // namespace tessaro::runner
