#pragma once

#include "platform/strings.h"

namespace tessaro::editor {

class EditorSession;

/// Saves the project and its open page, and mirrors their folder into `project` beside Runner.
/// Succeeds only if Runner, started now, would find this very project. Nothing there is touched
/// unless all steps before the mirroring have passed. Gives what to tell the user: that it is
/// done, or that it failed and, where the user can mend it, why.
[[nodiscard]] QString PublishProject(EditorSession& session);

} // namespace tessaro::editor
