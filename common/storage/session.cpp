#include "common/storage/session.h"

#include "common/ladder/script.h"
#include "common/model/app_environment.h"
#include "common/storage/page_file.h"
#include "common/storage/project_file.h"
#include "common/visuals/control_manager.h"

namespace tessaro {

CProject& NewProject(std::unique_ptr<CProject> project)
{
    CProject& opened = *project;
    GetAppEnvironment().sessionProject = std::move(project);
    NotifyProjectObservers(ProjectEvent::Opened, opened);
    return opened;
}

CProject* OpenProject(std::unique_ptr<CProject> project)
{
    LdPage script;
    if (!LoadProjectFile(*project, script))
        return nullptr;
    CProject& opened = NewProject(std::move(project));
    opened.SetBackgroundScript(script);
    return &opened;
}

void CloseProject()
{
    if (CProject* project = GetAppEnvironment().sessionProject.get())
        ClosePage(*project);
    ReleaseProject();
}

void ReleaseProject()
{
    std::unique_ptr<CProject>& project = GetAppEnvironment().sessionProject;
    if (!project)
        return;
    NotifyProjectObservers(ProjectEvent::Closing, *project);
    project.reset();
}

// The name is a copy because it may belong to the page that closes, or to one of its buttons.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool OpenPage(QString name, CProject& project, const PageFactory& createPage)
{
    if (name.isEmpty())
        return false;
    if (project.currentPage && project.currentPage->GetName() == name)
        return true;
    ClosePage(project);

    std::unique_ptr<IPage> page = createPage(name);
    LdPage script;
    if (!LoadPageFile(project, *page, GetControlManager(), script))
        return false;
    ShowPage(std::move(page), project).SetScript(script);
    return true;
}

IPage& ShowPage(std::unique_ptr<IPage> page, CProject& project)
{
    IPage& shown = *page;
    project.currentPage = std::move(page);
    NotifyPageObservers(ProjectEvent::Opened, project, &shown);
    return shown;
}

void ClosePage(CProject& project)
{
    NotifyPageObservers(ProjectEvent::Closing, project, project.currentPage.get());
    project.currentPage.reset();
}

} // namespace tessaro
