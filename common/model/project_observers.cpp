#include "common/model/project_observers.h"

#include "common/model/alarm_settings.h"
#include "common/model/users.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/pictures_manager.h"

namespace tessaro {

void TrackCurrentProject(CProject& project, ProjectEvent event)
{
    AppEnvironment& environment = GetAppEnvironment();
    environment.currentProject = event == ProjectEvent::Opened ? &project : nullptr;
    environment.shownPage = nullptr;
}

void TrackShownPage(CProject&, IPage* page, ProjectEvent event)
{
    GetAppEnvironment().shownPage = event == ProjectEvent::Opened ? page : nullptr;
}

void DropUnknownBackgroundDataBlocks(CProject& project, ProjectEvent event)
{
    if (event == ProjectEvent::Opened)
        RemoveOrphanDataBlocks(project.backgroundDataSet, GetChannelInfoManager());
}

void PurgeOrphanDataSetEntries(CProject&, IPage* page, ProjectEvent event)
{
    if (event == ProjectEvent::Opened && page)
        RemoveOrphanDataBlocks(page->GetDataSet(), GetChannelInfoManager());
}

void FollowProjectPictureDir(CProject& project, ProjectEvent event)
{
    if (event == ProjectEvent::Opened)
        GetPicturesManager().Names().SetProjectFolder(project.GetFolder());
}

void RefreshPageElements(CProject&, IPage*, ProjectEvent event)
{
    if (event == ProjectEvent::Opened)
        GetControlManager().RefreshElements();
}

void ResetLoginOnClose(CProject&, ProjectEvent event)
{
    if (event != ProjectEvent::Closing)
        return;
    GetUserManager().users.clear();
    GetUserManager().superPassword.clear();
}

void ClearChannelInfosOnClose(CProject&, ProjectEvent event)
{
    if (event == ProjectEvent::Closing)
        GetChannelInfoManager() = {};
}

void ClearAlarmSourcesOnClose(CProject&, ProjectEvent event)
{
    if (event == ProjectEvent::Closing)
        GetAlarmSettings().sources.clear();
}

} // namespace tessaro
