#pragma once

#include "platform/strings.h"

#include <utility>

namespace tessaro {

/// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;

    /// Throws for the -1 of a call that failed.
    explicit Descriptor(int descriptor);
    Descriptor(Descriptor&& other) noexcept { std::swap(m_descriptor, other.m_descriptor); }
    Descriptor& operator=(Descriptor other) noexcept;
    ~Descriptor();

    /// -1 when there is none.
    int Get() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

/// Throws the system's last error when a call has returned a negative number.
int Checked(int result);

/// A serial cable: a program opens the path as its port, and the peer uses the other end.
class PseudoTerminal {
public:
    PseudoTerminal();

    QString Path() const { return m_path; }
    int PeerEnd() const { return m_master.Get(); }

    /// Whether the program has read all that the peer wrote.
    bool IsDrained() const;

private:
    Descriptor m_master;
    Descriptor m_slave; // held open, or the other end would hang up between two users
    QString m_path;
};

} // namespace tessaro
