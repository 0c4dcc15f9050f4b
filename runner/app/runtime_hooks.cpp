#include "runner/app/runtime_hooks.h"

#include "common/model/project_observers.h"
#include "platform/program_folder.h"
#include "runner/app/alarms/alarm_runtime.h"
#include "runner/app/elements/element_factory.h"
#include "runner/app/runtime_project.h"

namespace tessaro::runner {
namespace {

void StartProjectChannels(CProject&, ProjectEvent event)
{
    if (event != ProjectEvent::Opened)
        return;
    GetCommunication().BuildRuntimeChannels(GetChannelInfoManager());
    GetCommunication().StartChannelThreads();
}

void MonitorBackgroundDataSet(CProject& project, ProjectEvent event)
{
    if (event == ProjectEvent::Opened)
        GetCommunication().AddMonitorTasks(project.backgroundDataSet, MonitorScope::Background);
}

void SetupAlarmHistory(CProject&, ProjectEvent event)
{
    if (event == ProjectEvent::Opened) {
        GetAlarmRuntime().Open(GetAlarmSettings(), GetCommunication(),
                               GetProgramDir() + u"alarm_history.db"_s);
    } else {
        GetAlarmRuntime().Close();
    }
}

void MonitorPageDataSet(CProject&, IPage* page, ProjectEvent event)
{
    if (event == ProjectEvent::Opened)
        GetCommunication().AddMonitorTasks(page->GetDataSet(), MonitorScope::Page);
}

std::unique_ptr<PControl> CreatePageElement(ElementTypeCode type)
{
    const auto goToPage = [](const QString& name) { GetRuntimeProject()->GoToPage(name); };
    return CreateRuntimeElement(
        type, {GetCommunication(), GetUserManager(), GetAlarmRuntime(), goToPage});
}

} // namespace

void InstallRuntimeHooks()
{
    AppEnvironment& environment = GetAppEnvironment();
    environment.elementFactory = CreatePageElement;

    // In both lists, what binds variables comes after what has their addresses polled.
    environment.projectObservers = {
        TrackCurrentProject,      FollowProjectPictureDir,  StartProjectChannels,
        MonitorBackgroundDataSet, SetupAlarmHistory,        ResetLoginOnClose,
        ClearChannelInfosOnClose, ClearAlarmSourcesOnClose,
    };
    environment.pageObservers = {
        TrackShownPage,
        MonitorPageDataSet,
        PurgeOrphanDataSetEntries,
        RefreshPageElements,
    };
}

} // namespace tessaro::runner
