#include "tests/support/desktop/child_process.h"

#include "tests/support/folders.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>

#include <sys/prctl.h>

namespace tessaro {
namespace {

constexpr int kPatienceMs = 60'000;
const QString kSanitizerExitOption = u"exitcode=66:"_s;

QProcessEnvironment EnvironmentFor(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");
    // Nothing of the developer's own session may reach the program.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_IM_MODULE", "SESSION_MANAGER", "XMODIFIERS"})
        environment.remove(name);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // A sanitizer's report must not pass for an exit code that a test expects, such as the 1 of a
    // program whose display went away.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        environment.insert(name, kSanitizerExitOption + environment.value(name));
    environment.insert("LSAN_OPTIONS",
                       "suppressions=" + SourceDir() + "tests/support/desktop/leaks.supp:"
                           + environment.value("LSAN_OPTIONS"));
    return environment;
}

} // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QString& display)
{
    m_process.setProcessEnvironment(EnvironmentFor(display));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(kPatienceMs))
        qFatal("Cannot start %s", qPrintable(program));
}

ChildProcess::~ChildProcess()
{
    Terminate();
}

ProcessUsage ChildProcess::Usage() const
{
    const QDir process(u"/proc/%1"_s.arg(Id()));
    QFile file(process.filePath("status"));
    file.open(QIODevice::ReadOnly);
    const QString status = file.readAll();
    const auto field = [&](const QString& name) {
        return QRegularExpression(name + R"(:\s*(\d+))").match(status).captured(1).toInt();
    };
    const QStringList descriptors =
        QDir(process.filePath("fd"))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return {field("VmRSS") / 1024.0, field("Threads"), static_cast<int>(descriptors.size())};
}

void ChildProcess::SendSignal(int signal) const
{
    if (m_process.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(Id()), signal);
}

QString ChildProcess::ReadLine()
{
    while (!m_process.canReadLine() && m_process.waitForReadyRead(kPatienceMs)) {
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

std::optional<int> ChildProcess::WaitForExit()
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kPatienceMs))
        return std::nullopt;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process.exitCode();
}

std::optional<int> ChildProcess::Terminate()
{
    SendSignal(SIGTERM);
    return WaitForExit();
}

} // namespace tessaro
