#pragma once

#include "editor/shell/command_set.h"
#include "editor/shell/project_commands.h"

class QMainWindow;
class QToolBar;

namespace tessaro::editor {

class CChildView;

/// Every command of the editor, laid out as the frame's menus and its three toolbars, with the
/// status bar that explains them. The edit menu is also the pane's context menu.
class CommandTable {
public:
    CommandTable(QMainWindow& frame, CChildView& pane, EditorSession& session);

    /// Enables and ticks the commands anew, after a change that none of them made.
    void Update() { m_commands.Update(); }

private:
    void AddFileMenu();
    void AddEditMenu();
    void AddProjectMenu();
    void AddViewMenu();
    void AddHelpMenu();
    void AddElementTools();
    void AddAlignments();

    QMainWindow& m_frame;
    CChildView& m_pane;
    EditorSession& m_session;
    ProjectCommands m_project;
    CommandSet m_commands;
    QToolBar& m_standardBar;
    QToolBar& m_elementBar;
    QToolBar& m_alignmentBar;
};

} // namespace tessaro::editor
