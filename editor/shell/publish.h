#pragma once

namespace tessaro::editor {

class EditorSession;

/// Saves the project and its open page, and mirrors their folder into `project` beside Runner.
/// True only if Runner, started now, would find this very project. Nothing there is touched unless
/// all steps before the mirroring have passed.
[[nodiscard]] bool PublishProject(EditorSession& session);

} // namespace tessaro::editor
