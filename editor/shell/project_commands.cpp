#include "editor/shell/project_commands.h"

#include "common/base/product.h"
#include "common/visuals/ui/canvas_widget.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "editor/shell/editor_environment.h"
#include "editor/shell/editor_session.h"
#include "editor/shell/project_dialogs.h"
#include "editor/shell/publish.h"
#include "platform/message_box.h"

namespace tessaro::editor {
namespace {

// These dialogs must be gone before their answer is acted on: each is a child of the window that
// was active, and closing a page or a project deletes its script window.

struct NewProjectChoice {
    QString path;
    QString name;
};

std::optional<NewProjectChoice> AskForNewProject()
{
    CDlgOpenProject dialog;
    if (!dialog.Run())
        return std::nullopt;
    return NewProjectChoice{dialog.GetPath(), dialog.GetDialogName()};
}

std::optional<QString> AskForPage(CDlgEnumPage::Mode mode, const CProject& project)
{
    CDlgEnumPage dialog(mode, project);
    if (!dialog.Run())
        return std::nullopt;
    return dialog.GetDialogName();
}

} // namespace

ProjectCommands::ProjectCommands(EditorSession& session, CanvasWidget& pane)
    : m_session(session)
    , m_pane(pane)
{
}

void ProjectCommands::NewProject()
{
    const std::optional<NewProjectChoice> choice = AskForNewProject();
    if (!choice)
        return;
    const bool made = m_session.CloseProject() && m_session.NewProject(choice->path, choice->name);
    ShowTitleAndPage();
    if (made)
        SetUpChannels();
}

void ProjectCommands::OpenProject()
{
    const QString path = ChooseProjectToOpen(m_pane.window());
    if (path.isEmpty())
        return;
    if (m_session.CloseProject()) {
        if (m_session.OpenProject(path))
            m_session.OpenFirstPage();
        else
            ShowMessage({u"打开工程操作失败！"_s, u"提示"_s, MessageIcon::Information});
    }
    ShowTitleAndPage();
}

void ProjectCommands::CloseProject()
{
    m_session.CloseProject();
    m_pane.Invalidate();
}

void ProjectCommands::Publish()
{
    ShowWarning(PublishProject(m_session));
}

void ProjectCommands::AddPage()
{
    m_session.AddPage();
    ShowTitleAndPage();
}

void ProjectCommands::SelectPage()
{
    const auto name = AskForPage(CDlgEnumPage::Mode::Select, *m_session.Project());
    if (!name)
        return;
    m_session.OpenPage(*name);
    ShowTitleAndPage();
}

void ProjectCommands::DeletePage()
{
    const auto name = AskForPage(CDlgEnumPage::Mode::Delete, *m_session.Project());
    if (!name || !AskYesNo(u"确定要删除此页面吗？", u"删除确认"))
        return;
    m_session.DeletePage(*name);
    ShowTitleAndPage();
}

void ProjectCommands::EditPageProperties()
{
    if (!CDlgPropertyPage(*m_session.Project()).Run())
        return;
    m_session.Page()->modified = true;
    ShowTitleAndPage();
}

void ProjectCommands::SetUpUsers()
{
    m_session.Project()->modified |= EditUsers();
}

void ProjectCommands::SetUpAlarms()
{
    EditAlarms(*m_session.Project());
    m_session.Project()->modified = true;
}

void ProjectCommands::SetUpChannels()
{
    const bool changed = EditChannels(*m_session.Project());
    m_session.Project()->modified |= changed;
    if (m_session.Page())
        m_session.Page()->modified |= changed;
    m_pane.Invalidate();
}

void ProjectCommands::SetUpPageDataSet()
{
    CPage_Editor& page = *m_session.Page();
    page.modified |= EditDataSet(page.GetDataSet(), DataSetOwner::Page);
    PageRevalidateHook();
    m_pane.Invalidate();
}

void ProjectCommands::SetUpBackgroundDataSet()
{
    EProject& project = *m_session.Project();
    project.modified |= EditDataSet(project.backgroundDataSet, DataSetOwner::Background);
    ProjectRevalidateHook();
    m_pane.Invalidate();
}

QString ProjectCommands::GetMainTitle() const
{
    const EProject* const project = m_session.Project();
    if (!project)
        return kProductTitle.toString();
    if (const CPage_Editor* const page = m_session.Page())
        return u"%1->%2 - %3"_s.arg(project->name, page->GetName(), kProductTitle);
    return u"%1 - %2"_s.arg(project->name, kProductTitle);
}

void ProjectCommands::ShowTitleAndPage()
{
    m_pane.window()->setWindowTitle(GetMainTitle());
    m_pane.Invalidate();
}

} // namespace tessaro::editor
