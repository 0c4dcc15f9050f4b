#include "runner/app/runner_app.h"

#include "platform/termination_signals.h"
#include "platform/ui/display_loss.h"
#include "platform/ui/interface_language.h"
#include "platform/ui/message_box.h"
#include "runner/app/main_frame.h"
#include "runner/app/runtime_project.h"

#include <QIcon>

namespace tessaro::runner {

CRunnerApp::CRunnerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    InstallChineseInterface();
    SetMessageHandler(AskUser);
    setWindowIcon(QIcon(u":/icons/runner/program.png"_s));
    setQuitOnLastWindowClosed(false); // a message box can come and go before the window shows
}

int CRunnerApp::Run()
{
    // First, so that a second signal cannot cut short the saving of the alarm history.
    const TerminationSignals termination([] { QApplication::exit(EXIT_SUCCESS); });
    // Qt ends the program by exit() when the X server goes away, and exit() would destroy the
    // stores while the project still uses them, and lose the alarms raised since the last save.
    const DisplayLoss displayLoss(CloseRuntimeProject);
    CMainFrame frame;

    // Inside the event loop, so that a signal ends the program during a start-up message too.
    QTimer::singleShot(0, &frame, [&frame] {
        if (!frame.Start())
            QApplication::exit(EXIT_FAILURE);
    });
    return exec();
}

} // namespace tessaro::runner
