#pragma once

#include "tests/support/sample/plain_session.h"

// A project with one of everything, all of it valid and hardly a value at its default. Its page
// "首页" has an element of each of the 19 types. tests/common/storage/expected shows it in full.

namespace tessaro {

/// Builds it in memory as `sample.tpx` of a folder (ending in a slash), with "首页" open.
void BuildSampleProject(PlainSession& session, const QString& folder);

/// Writes it into the folder, with its second page "页面_1", and returns the project file's path.
/// No project may be open, and none is afterwards.
QString WriteSampleProject(const QString& folder);

} // namespace tessaro
