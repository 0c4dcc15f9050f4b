#pragma once

#include "common/model/data_set.h"
#include "runner/app/ladder/run_script.h"

namespace tessaro::runner {

/// Compiles the script of the page or of the background, whose data set is given. When any step is
/// not valid the operator is warned and the result is empty: half a script could do harm.
LdRunScript CheckAndCompile(LdPage& script, const DataSet& dataSet, Communication& communication,
                            MonitorScope scope);

} // namespace tessaro::runner
