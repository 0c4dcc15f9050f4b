#include "editor/shell/command_rules.h"

#include "editor/page/page_editor.h"
#include "editor/shell/editor_environment.h"

namespace tessaro::editor {

bool IsProjectOpen()
{
    return GetOpenProject() != nullptr;
}

bool IsPageOpen()
{
    return GetCurrentPageEditor() != nullptr;
}

Workbench& Bench()
{
    return GetCurrentPageEditor()->Bench();
}

bool CanUndo()
{
    return IsPageOpen() && Bench().CanUndo();
}

bool IsAnySelected()
{
    return IsPageOpen() && !Bench().Selection().empty();
}

bool IsOneSelected()
{
    return IsPageOpen() && Bench().SoleSelection();
}

bool AreSeveralSelected()
{
    return IsAnySelected() && !IsOneSelected();
}

bool IsOneUnlockedSelected()
{
    return IsOneSelected() && !Bench().SoleSelection()->locked;
}

bool CanDelete()
{
    return AreSeveralSelected() || IsOneUnlockedSelected();
}

} // namespace tessaro::editor
