#pragma once

#include <QSocketNotifier>

#include <functional>

namespace tessaro {

/// While it lives, SIGTERM and SIGINT do not end the process: the event loop calls the handler
/// instead. There can be only one at a time.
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
