#include "tests/support/peers/pymodbus_server.h"

#include "tests/support/folders.h"

#include <array>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

namespace tessaro {
namespace {

constexpr int kPatienceMs = 60000;

} // namespace

PymodbusServer::PymodbusServer()
    : Peer(Wire::Serial)
{
    // Debian's own Python, which has the packaged modules whatever else is on the path.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3",
                    {SourceDir() + "tests/support/peers/pymodbus_server.py", m_line.Path()});
    ReadLine();
    SwitchOn();
}

PymodbusServer::~PymodbusServer()
{
    SwitchOff();
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

int PymodbusServer::Get(char area, int address)
{
    return Ask(u"%1 %2"_s.arg(area).arg(address)).toInt();
}

void PymodbusServer::Set(char area, int address, int value)
{
    Ask(u"%1 %2 %3"_s.arg(area).arg(address).arg(value));
}

QByteArray PymodbusServer::Answer(const QByteArray& request)
{
    Checked(static_cast<int>(::write(m_line.PeerEnd(), request.constData(), request.size())));

    QByteArray reply;
    pollfd wait{m_line.PeerEnd(), POLLIN};
    while (reply.count('\n') < request.count('\n') && ::poll(&wait, 1, kPatienceMs) > 0) {
        std::array<char, 1024> buffer{};
        reply.append(buffer.data(),
                     Checked(static_cast<int>(::read(wait.fd, buffer.data(), buffer.size()))));
    }
    return reply;
}

QByteArray PymodbusServer::Ask(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
    return ReadLine();
}

QByteArray PymodbusServer::ReadLine()
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kPatienceMs))
            throw std::runtime_error("pymodbus does not answer");
    }
    return m_process.readLine().trimmed();
}

} // namespace tessaro
