#pragma once

#include "editor/shell/canvas_pane.h"
#include "editor/shell/command_table.h"
#include "editor/shell/editor_session.h"
#include "editor/update/update_check.h"

#include <QMainWindow>
#include <QTimer>

namespace tessaro::editor {

/// The editor's window: the canvas pane, with the menus and toolbars around it.
class CMainFrame final : public QMainWindow {
public:
    CMainFrame();

    /// Shows the window, and the toolbars where `Config.ini` has them.
    void Show();

private:
    void closeEvent(QCloseEvent* event) override;

    void StartUpdateCheck();

    EditorSession m_session;
    CChildView* m_pane;
    CommandTable m_commands;
    UpdateCheck m_updateCheck;
    QTimer m_updateTimer;
};

} // namespace tessaro::editor
