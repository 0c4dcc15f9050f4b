#include "editor/shell/editor_session.h"

#include "common/storage/session.h"
#include "editor/shell/editor_environment.h"
#include "platform/message_box.h"

namespace tessaro::editor {

EditorSession::EditorSession()
{
    InitEditorEnvironment();
}

EditorSession::~EditorSession()
{
    tessaro::CloseProject();
}

EProject* EditorSession::Project() const
{
    return GetOpenProject();
}

CPage_Editor* EditorSession::Page() const
{
    return GetCurrentPageEditor();
}

bool EditorSession::NewProject(const QString& path, const QString& name)
{
    tessaro::NewProject(std::make_unique<EProject>(path)).name = name;
    if (AddPage(kFirstPageName.toString()))
        return true;
    tessaro::CloseProject();
    return false;
}

bool EditorSession::OpenProject(const QString& path)
{
    return tessaro::OpenProject(std::make_unique<EProject>(path)) != nullptr;
}

bool EditorSession::CloseProject()
{
    if (!Project())
        return true;
    if (!ClosePage() || !AskSaveProjectOnClose())
        return false;
    ReleaseProject();
    return true;
}

bool EditorSession::SaveAll()
{
    if (!Page())
        return Project()->Save();
    const bool pageSaved = SavePage();
    return m_storedPageName == Page()->GetName() && Project()->Save() && pageSaved;
}

bool EditorSession::SaveOrReport()
{
    const bool saved = SaveAll();
    if (!saved)
        ShowError(u"保存工程的操作失败！", u"错误");
    return saved;
}

void EditorSession::OpenPage(const QString& name)
{
    if (Page() && Page()->GetName() == name)
        return;
    if (Project()->GetPageNames().contains(name)) {
        if (!ClosePage())
            return;
        m_storedPageName = name;
        const auto createPage = std::bind_front(&EditorSession::CreatePageEditor, this);
        if (tessaro::OpenPage(name, *Project(), createPage))
            return;
    }
    ShowError(u"打开新页面的操作失败！", u"错误");
}

void EditorSession::OpenFirstPage()
{
    if (const QStringList pages = Project()->GetPageNames(); !pages.isEmpty())
        OpenPage(pages.first());
}

bool EditorSession::AddPage()
{
    return ClosePage() && AddPage(Project()->NewPageName());
}

bool EditorSession::AddPage(const QString& name)
{
    EProject& project = *Project();
    std::unique_ptr<CPage_Editor> page = CreatePageEditor(name);
    page->modified = true;
    m_storedPageName.clear();
    project.AddPageName(page->GetName());
    project.modified = true;
    ShowPage(std::move(page), project);
    return SaveOrReport();
}

void EditorSession::DeletePage(const QString& name)
{
    const bool isOpen = Page() && Page()->GetName() == name;
    if (isOpen && !ClosePage())
        return;
    Project()->RemovePageName(isOpen ? m_storedPageName : name);
    Project()->modified = true;
}

std::unique_ptr<CPage_Editor> EditorSession::CreatePageEditor(const QString& name)
{
    return std::make_unique<CPage_Editor>(name, tools);
}

bool EditorSession::SavePage()
{
    if (!Page()->Save(*Project()))
        return false;
    m_storedPageName = Page()->GetName();
    return true;
}

bool EditorSession::AskSavePageOnClose()
{
    return !Page()->modified || !AskYesNo(u"当前页面数据已经被修改，是否保存？") || SaveOrReport();
}

bool EditorSession::AskSaveProjectOnClose()
{
    return !Project()->modified || !AskYesNo(u"当前工程已经被修改，是否保存？") || SaveOrReport();
}

bool EditorSession::ClosePage()
{
    const CPage_Editor* const page = Page();
    if (!page)
        return true;
    if (!AskSavePageOnClose())
        return false;

    if (m_storedPageName.isEmpty())
        Project()->RemovePageName(page->GetName());
    else
        Project()->RenamePage(page->GetName(), m_storedPageName);
    tessaro::ClosePage(*Project());
    return true;
}

} // namespace tessaro::editor
