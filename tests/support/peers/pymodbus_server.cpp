#include "tests/support/peers/pymodbus_server.h"

#include "tests/support/folders.h"

#include <array>
#include <stdexcept>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaro {
namespace {

constexpr int kPatienceMs = 60000;

// Sends the text, and gives so many lines of answer.
QByteArray Converse(int descriptor, const QByteArray& text, qsizetype lines = 1)
{
    Checked(static_cast<int>(::write(descriptor, text.constData(), text.size())));

    QByteArray answer;
    pollfd wait{descriptor, POLLIN};
    while (answer.count('\n') < lines) {
        std::array<char, 1024> buffer{};
        const ssize_t size = ::poll(&wait, 1, kPatienceMs) > 0
            ? ::read(descriptor, buffer.data(), buffer.size())
            : 0;
        if (size <= 0)
            throw std::runtime_error("pymodbus does not answer");
        answer.append(buffer.data(), size);
    }
    return answer;
}

// Not QProcess: after its way of forking, ThreadSanitizer no longer sees the parent's locks.
pid_t StartServer(const QString& port, const Descriptor& console)
{
    // Debian's own Python, which has the packaged modules whatever else is on the path.
    std::string python = "/usr/bin/python3";
    std::string script = SourceDir().toStdString() + "tests/support/peers/pymodbus_server.py";
    std::string path = port.toStdString();
    const std::array<char*, 4> arguments = {python.data(), script.data(), path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, console.Get(), STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, console.Get(), STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        ::posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), python);
    return process;
}

} // namespace

PymodbusServer::PymodbusServer()
    : Peer(Wire::Serial)
{
    std::array<int, 2> ends{};
    Checked(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()));
    m_console = Descriptor(ends[0]);
    m_process = StartServer(m_line.Path(), Descriptor(ends[1]));
    Converse(m_console.Get(), {}); // until it says that it is ready
    SwitchOn();
}

PymodbusServer::~PymodbusServer()
{
    SwitchOff();
    m_console = {};
    ::waitpid(m_process, nullptr, 0);
}

int PymodbusServer::Get(char area, int address)
{
    return Converse(m_console.Get(), u"%1 %2\n"_s.arg(area).arg(address).toUtf8()).toInt();
}

void PymodbusServer::Set(char area, int address, int value)
{
    Converse(m_console.Get(), u"%1 %2 %3\n"_s.arg(area).arg(address).arg(value).toUtf8());
}

QByteArray PymodbusServer::Answer(const QByteArray& request)
{
    return Converse(m_line.PeerEnd(), request, request.count('\n'));
}

} // namespace tessaro
