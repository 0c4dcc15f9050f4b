#pragma once

#include "common/visuals/kinds/table.h"

namespace tessaro {

/// Gives a table the size, colours and two columns of the list of active alarms, or of the history.
void SetupAlarmTable(P_Table& table, bool active);

/// Lets the message column take what the time column leaves, unless that is next to nothing.
void FitAlarmTableColumns(P_Table& table);

} // namespace tessaro
