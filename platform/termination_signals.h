#pragma once

#include <QSocketNotifier>

#include <functional>

namespace tessaro {

/// While it lives, SIGTERM, SIGINT and SIGHUP (the terminal that started the program was closed)
/// do not end the process: the event loop calls the handler instead. There can be only one at a
/// time.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> handler);
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();

private:
    QSocketNotifier m_notifier;
};

} // namespace tessaro
