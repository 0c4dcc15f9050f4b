#include "runner/app/runner_app.h"

#include "platform/interface_language.h"
#include "platform/termination_signals.h"
#include "runner/app/main_frame.h"
#include "runner/app/runtime_project.h"

#include <QIcon>

namespace tessaro::runner {
namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Qt ends the process by exit() when the connection to the X server breaks, and exit() destroys
// the stores while the project still uses them. The warning that Qt gives first is the last moment
// at which the project can close in order, and save the alarm history.
void CloseProjectWhenTheDisplayIsLost(QtMsgType type, const QMessageLogContext& context,
                                      const QString& message)
{
    static bool isLost = false;
    if (type == QtWarningMsg && message.startsWith(u"The X11 connection broke")
        && !std::exchange(isLost, true)) {
        CloseRuntimeProject();
    }
    previousMessageHandler(type, context, message);
}

} // namespace

CRunnerApp::CRunnerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    InstallChineseInterface();
    setWindowIcon(QIcon(u":/icons/runner/program.png"_s));
    setQuitOnLastWindowClosed(false); // a message box can come and go before the window shows
}

int CRunnerApp::Run()
{
    // First, so that a second signal cannot cut short the saving of the alarm history.
    const TerminationSignals termination([] { QApplication::exit(EXIT_SUCCESS); });
    previousMessageHandler = qInstallMessageHandler(CloseProjectWhenTheDisplayIsLost);
    CMainFrame frame;

    // Inside the event loop, so that a signal ends the program during a start-up message too.
    QTimer::singleShot(0, &frame, [&frame] {
        if (!frame.Start())
            QApplication::exit(EXIT_FAILURE);
    });
    return exec();
}

} // namespace tessaro::runner
