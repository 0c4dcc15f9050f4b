#include "platform/termination_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/eventfd.h>

namespace tessaro {
namespace {

// A signal can arrive on any thread and in the middle of anything, so its handler does no more
// than wake the event loop through this counter. It is never closed, lest a late signal write to
// whatever took its number.
std::atomic<int> wakeCounter = -1;

int WakeCounter()
{
    if (wakeCounter < 0)
        wakeCounter = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return wakeCounter;
}

void Wake(int)
{
    const int interruptedError = errno;
    ::eventfd_write(wakeCounter, 1);
    errno = interruptedError;
}

void Install(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> handler)
    : m_notifier(WakeCounter(), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [handler = std::move(handler)] {
        eventfd_t count = 0;
        if (::eventfd_read(wakeCounter, &count) == 0)
            handler();
    });
    Install(Wake);
}

TerminationSignals::~TerminationSignals()
{
    Install(SIG_DFL);
}

} // namespace tessaro
