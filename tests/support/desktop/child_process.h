#pragma once

#include "platform/strings.h"

#include <QProcess>

#include <optional>

namespace tessaro {

struct ProcessUsage {
    double residentMegabytes = 0;
    int threads = 0;
    int descriptors = 0;
};

/// A program running beside the test. It ends with this object at the latest, and with the test's
/// process should that crash. What it writes to standard error shows in the test's output.
class ChildProcess {
public:
    /// `display` is the X display to use, such as ":1".
    ChildProcess(const QString& program, const QStringList& arguments, const QString& display);
    ~ChildProcess();

    qint64 Id() const { return m_process.processId(); }
    ProcessUsage Usage() const;
    void SendSignal(int signal) const;

    /// The next line of its standard output, without the line end.
    QString ReadLine();

    /// Its exit code; nothing when a signal ended it, or when it does not end.
    std::optional<int> WaitForExit();

    /// SIGTERM, and then as WaitForExit.
    std::optional<int> Terminate();

    /// What is left of its standard output.
    QByteArray TakeOutput() { return m_process.readAllStandardOutput(); }

private:
    QProcess m_process;
};

} // namespace tessaro
