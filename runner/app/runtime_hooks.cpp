#include "runner/app/runtime_hooks.h"

#include "common/model/project_observers.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "runner/app/alarms/alarm_runtime.h"
#include "runner/app/elements/element_factory.h"
#include "runner/app/runtime_project.h"

namespace tessaro::runner {
namespace {

QString DescribeOpenFailure(const OpenFailure& failure)
{
    if (!failure.terminal)
        return u"打开通道 {%1} 失败，此通道上的所有终端数据都无法采集！"_s.arg(failure.channel);
    return u"无法打开{ %1 >>>>> %2 }节点，此节点上的数据无法采集！"_s.arg(failure.channel,
                                                                          *failure.terminal);
}

void StartProjectChannels(CProject&, ProjectEvent event)
{
    if (event != ProjectEvent::Opened)
        return;
    for (const OpenFailure& failure :
         GetCommunication().BuildRuntimeChannels(GetChannelInfoManager()))
        ShowError(DescribeOpenFailure(failure), u"错误提示");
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
