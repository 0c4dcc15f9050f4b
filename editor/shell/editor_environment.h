#pragma once

namespace tessaro::editor {

class CPage_Editor;
class EProject;

/// Sets AppEnvironment up anew, with the editor's hooks and observers. No project may be open.
void InitEditorEnvironment();

// Null while none is open.
EProject* GetOpenProject();
CPage_Editor* GetCurrentPageEditor();

// Each validates its script, the page's or the background's, and then the elements of the open
// page.
void PageRevalidateHook();
void ProjectRevalidateHook();

} // namespace tessaro::editor
