#pragma once

#include <QApplication>

namespace tessaro::editor {

class CTessaroApp final : public QApplication {
public:
    CTessaroApp(int& argc, char** argv);

    /// Shows the main frame, and returns the exit code once that has closed.
    int Run();
};

} // namespace tessaro::editor
