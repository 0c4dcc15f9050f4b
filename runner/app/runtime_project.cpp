#include "runner/app/runtime_project.h"

#include "common/model/app_environment.h"
#include "common/storage/published_project.h"
#include "common/storage/session.h"
#include "common/visuals/canvas.h"
#include "platform/message_box.h"
#include "runner/app/checked_script.h"
#include "runner/app/runtime_page.h"
#include "runner/comm/communication.h"

namespace tessaro::runner {
namespace {

constexpr QStringView kErrorCaption = u"Error";
constexpr std::chrono::seconds kLastWritePatience{3};

RProject* OpenRuntimeProject(const QString& path)
{
    return static_cast<RProject*>(
        OpenProject(std::make_unique<RProject>(path, GetCommunication())));
}

/// Opens a project and its start page, or else neither.
bool OpenProjectFile(const QString& path)
{
    RProject* project = OpenRuntimeProject(path);
    if (project && project->OpenRuntimePage(project->startPage))
        return true;
    CloseRuntimeProject();
    return false;
}

} // namespace

RProject::RProject(QString path, Communication& communication)
    : CProject(std::move(path))
    , m_communication(communication)
{
}

void RProject::SetBackgroundScript(LdPage& script)
{
    m_script =
        CheckAndCompile(script, backgroundDataSet, m_communication, MonitorScope::Background);
}

bool RProject::OpenRuntimePage(const QString& pageName)
{
    return OpenPage(pageName, *this, [this](const QString& newName) {
        return std::make_unique<CPage_Runner>(newName, m_communication);
    });
}

void RProject::GoToPage(const QString& pageName)
{
    const QString previous = currentPage ? currentPage->GetName() : QString();
    if (OpenRuntimePage(pageName))
        return;
    ShowError(u"无法打开页面：%1，请检查页面是否存在！"_s.arg(pageName), kErrorCaption);
    OpenRuntimePage(previous);
}

void RunProjectTick()
{
    GetCommunication().TickSystemVariables();
    if (CPage_Runner* page = GetShownPage())
        page->ScanScript();
    GetRuntimeProject()->ScanScript();
}

RProject* GetRuntimeProject()
{
    return static_cast<RProject*>(GetAppEnvironment().currentProject);
}

bool StartupProject()
{
    const QString folder = GetPublishedDir();
    const QString path = FindProjectFile(folder);
    if (path.isEmpty()) {
        ShowError(
            u"在程序目录\"%1\"下，无法找到工程文件(*.%2)!"_s.arg(folder, kProjectFileExtension),
            kErrorCaption);
        return false;
    }
    if (!OpenProjectFile(path)) {
        ShowError(u"无法打开指定的工程：%1!"_s.arg(path), kErrorCaption);
        return false;
    }
    return true;
}

void CloseRuntimeProject()
{
    // A button that is still held, or whose release is still on its way, would leave its bit, and
    // perhaps a motor, on for good.
    if (CPage_Runner* page = GetShownPage())
        page->OnMouseLost(GetCanvas());
    GetCommunication().AwaitWrites(kLastWritePatience);
    GetCommunication().CloseChannels();
    ReleaseProject();
}

} // namespace tessaro::runner
