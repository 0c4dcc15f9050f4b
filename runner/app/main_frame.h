#pragma once

#include "runner/app/child_view.h"
#include "runner/app/dialogs/status_dialogs.h"

#include <QMainWindow>
#include <QTimer>

namespace tessaro::runner {

/// Runner's window, and the beat to which the project runs.
class CMainFrame : public QMainWindow {
public:
    /// Installs the run-time hooks.
    CMainFrame();

    /// Closes the project. That cannot be done as the window closes: an element may still be in the
    /// middle of a press then, waiting for its dialog.
    ~CMainFrame() override;

    /// Opens the published project, shows the window and starts the timers. A failure is reported.
    bool Start();

private:
    void CreateMenus();
    void OnTick();
    void WatchTerminals();

    /// Leaves the event loop, and with it any dialog that is open.
    void closeEvent(QCloseEvent* event) override;

    CChildView* m_view;
    CDlgSystemInfo* m_systemInfo;
    QTimer m_tickTimer;
    QTimer m_watchTimer;
};

} // namespace tessaro::runner
