#pragma once

#include <QApplication>

namespace tessaro::runner {

/// The program that runs the published project.
class CRunnerApp : public QApplication {
public:
    CRunnerApp(int& argc, char** argv);

    /// Runs until the window is closed or a signal ends it, and gives the exit code: a failure when
    /// there is no project to run.
    int Run();
};

} // namespace tessaro::runner
