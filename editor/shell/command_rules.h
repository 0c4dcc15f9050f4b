#pragma once

// The rules by which commands are enabled. All that speak of elements are false without a page.

namespace tessaro::editor {

class Workbench;

/// That of the open page, for a command whose rule has shown that there is one.
Workbench& Bench();

bool IsProjectOpen();
bool IsPageOpen();
bool CanUndo();
bool IsAnySelected();
bool IsOneSelected();
bool AreSeveralSelected();
bool IsOneUnlockedSelected();

/// Any selection but a single locked element.
bool CanDelete();

} // namespace tessaro::editor
