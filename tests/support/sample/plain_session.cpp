#include "tests/support/sample/plain_session.h"

#include "common/model/alarm_settings.h"
#include "common/model/project_observers.h"
#include "common/storage/page_file.h"
#include "common/storage/project_file.h"
#include "common/storage/session.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/pictures_manager.h"

#include <stdexcept>

namespace tessaro {

PlainPage::~PlainPage()
{
    GetControlManager().Clear();
    GetPicturesManager().ReleaseAllPictures();
}

PlainSession::PlainSession()
    : m_before(std::exchange(GetAppEnvironment(), {}))
{
    AppEnvironment& environment = GetAppEnvironment();
    environment.elementFactory = CreateElement;
    environment.pageObservers = {TrackShownPage, PurgeOrphanDataSetEntries, RefreshPageElements};
    environment.projectObservers = {TrackCurrentProject,      FollowProjectPictureDir,
                                    ResetLoginOnClose,        ClearChannelInfosOnClose,
                                    ClearAlarmSourcesOnClose, DropUnknownBackgroundDataBlocks};
}

PlainSession::~PlainSession()
{
    CloseProject();
    GetAlarmSettings() = {};
    GetAppEnvironment() = std::move(m_before);
}

PlainProject& PlainSession::NewProject(const QString& path)
{
    CloseProject();
    tessaro::NewProject(std::make_unique<PlainProject>(path));
    return Project();
}

bool PlainSession::OpenProject(const QString& path)
{
    CloseProject();
    return tessaro::OpenProject(std::make_unique<PlainProject>(path)) != nullptr;
}

PlainPage& PlainSession::AddPage(const QString& name)
{
    ClosePage(Project());
    Project().AddPageName(name);
    ShowPage(std::make_unique<PlainPage>(name), Project());
    return Page();
}

bool PlainSession::OpenPage(const QString& name)
{
    return tessaro::OpenPage(name, Project(),
                             [](const QString& page) { return std::make_unique<PlainPage>(page); });
}

PlainProject& PlainSession::Project() const
{
    return static_cast<PlainProject&>(*GetAppEnvironment().sessionProject);
}

PlainPage& PlainSession::Page() const
{
    return static_cast<PlainPage&>(*Project().currentPage);
}

P_Element& PlainSession::Place(ElementTypeCode type, const QString& name)
{
    PControl& element = GetControlManager().Add(CreateElement(type));
    element.GetInfo().SetName(name);
    return static_cast<P_Element&>(element);
}

P_Element& PlainSession::Element(const QString& name) const
{
    PControl* element = GetControlManager().FindByName(name);
    if (!element)
        throw std::out_of_range("no element " + name.toStdString());
    return static_cast<P_Element&>(*element);
}

bool PlainSession::SaveProject() const
{
    return SaveProjectFile(Project(), Project().script);
}

bool PlainSession::SavePage() const
{
    return SavePageFile(Project(), Page(), GetControlManager(), Page().script);
}

} // namespace tessaro
