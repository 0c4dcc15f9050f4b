#pragma once

#include "common/model/project.h"

// The modal dialogs for the settings of the open project. None rolls anything back on Cancel, and
// marking the project or the page modified is left to the caller.

namespace tessaro::editor {

/// The users and the super user's password. They are stored, and the result is true, only on OK.
bool EditUsers();

/// The alarm sources and the length of the history.
void EditAlarms(const CProject& project);

/// The channels and their terminals. Deleting one also takes its blocks out of the background's and
/// the open page's data set, and closing runs both re-validation hooks. True when anything changed.
bool EditChannels(CProject& project);

enum class DataSetOwner { Page, Background };

/// The blocks of a data set. True when any changed.
bool EditDataSet(DataSet& dataSet, DataSetOwner owner);

} // namespace tessaro::editor
