#include "tests/support/peers/pseudo_terminal.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tessaro {

Descriptor::Descriptor(int descriptor)
    : m_descriptor(Checked(descriptor))
{
}

Descriptor& Descriptor::operator=(Descriptor other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Descriptor::~Descriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int Checked(int result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

PseudoTerminal::PseudoTerminal()
    : m_master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))
{
    std::array<char, 64> name{};
    Checked(::unlockpt(PeerEnd()));
    Checked(-::ptsname_r(PeerEnd(), name.data(), name.size()));
    m_path = QString::fromUtf8(name.data());
    m_slave = Descriptor(::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));

    termios line{};
    Checked(::tcgetattr(m_slave.Get(), &line));
    ::cfmakeraw(&line);
    Checked(::tcsetattr(m_slave.Get(), TCSANOW, &line));
}

// Polling the cable's end first hands on whatever the peer has written and is still under way.
bool PseudoTerminal::IsDrained() const
{
    pollfd wait{m_slave.Get(), POLLIN, 0};
    return Checked(::poll(&wait, 1, 0)) == 0;
}

} // namespace tessaro
