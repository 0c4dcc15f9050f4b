#include "editor/shell/editor_environment.h"

#include "common/model/project_observers.h"
#include "editor/page/page_editor.h"
#include "editor/shell/editor_project.h"

namespace tessaro::editor {
namespace {

void RevalidatePageElements()
{
    if (CPage_Editor* const page = GetCurrentPageEditor())
        page->RevalidateElements();
}

} // namespace

void InitEditorEnvironment()
{
    AppEnvironment& environment = GetAppEnvironment();
    environment = {};
    environment.elementFactory = CreateElementEditor;
    environment.pageRevalidateHook = PageRevalidateHook;
    environment.projectRevalidateHook = ProjectRevalidateHook;

    environment.projectObservers = {
        TrackCurrentProject, FollowProjectPictureDir,  DropUnknownBackgroundDataBlocks,
        ResetLoginOnClose,   ClearChannelInfosOnClose, ClearAlarmSourcesOnClose,
    };
    environment.pageObservers = {TrackShownPage, PurgeOrphanDataSetEntries, RefreshPageElements};
}

EProject* GetOpenProject()
{
    return static_cast<EProject*>(GetAppEnvironment().currentProject);
}

CPage_Editor* GetCurrentPageEditor()
{
    return static_cast<CPage_Editor*>(GetAppEnvironment().shownPage);
}

void PageRevalidateHook()
{
    if (CPage_Editor* const page = GetCurrentPageEditor())
        page->RevalidateScript();
    RevalidatePageElements();
}

void ProjectRevalidateHook()
{
    if (EProject* const project = GetOpenProject())
        project->RevalidateScript();
    RevalidatePageElements();
}

} // namespace tessaro::editor
