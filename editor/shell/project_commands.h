#pragma once

#include "platform/strings.h"

namespace tessaro {
class CanvasWidget;
}

namespace tessaro::editor {

class EditorSession;

/// The commands that ask the user something about the project or the page, and then bring the
/// window up to date. Each counts on the project, or the page, that it is about being open.
class ProjectCommands {
public:
    ProjectCommands(EditorSession& session, CanvasWidget& pane);

    void NewProject();
    void OpenProject();
    void CloseProject();
    void Publish();

    void AddPage();
    void SelectPage();
    void DeletePage();
    void EditPageProperties();

    void SetUpUsers();
    void SetUpAlarms();
    void SetUpChannels();
    void SetUpPageDataSet();
    void SetUpBackgroundDataSet();

private:
    QString GetMainTitle() const;
    void ShowTitleAndPage();

    EditorSession& m_session;
    CanvasWidget& m_pane;
};

} // namespace tessaro::editor
