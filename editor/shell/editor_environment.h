#pragma once

namespace tessaro::editor {

class CPage_Editor;
class EProject;

/// Sets AppEnvironment up anew, with the editor's hooks and observers. No project may be open.
void InitEditorEnvironment();

// Null while none is open.
EProject* GetOpenProject();
CPage_Editor* GetCurrentPageEditor();

// The two re-validation hooks. Each validates its script, then the elements of the open page.
void RevalidatePageScript();
void RevalidateBackgroundScript();

} // namespace tessaro::editor
