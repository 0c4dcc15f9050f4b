#pragma once

#include "platform/geometry.h"
#include "tests/support/desktop/child_process.h"

#include <QImage>

#include <memory>

namespace tessaro {

/// A top-level window. Points in it count from the corner of its contents, menu bar included.
struct DesktopWindow {
    QString id;

    explicit operator bool() const { return !id.isEmpty(); }
};

/// A screen of the test's own (Xvfb with openbox), on which real programs are operated from outside
/// as a user would. Input is only sent: wait for its effect with WaitUntil.
class VirtualDesktop {
public:
    explicit VirtualDesktop(Size screen = {1600, 1000});

    /// The program must not outlive the desktop.
    std::unique_ptr<ChildProcess> Start(const QString& program) const;

    /// Ends the X server, as a session that ends does, and with it every connection to it. Nothing
    /// can be shown on the desktop afterwards.
    void StopServer() { m_server.Terminate(); }

    /// The visible window with exactly this title, if there is one now.
    DesktopWindow FindWindow(const QString& title) const;

    /// How many windows a program shows now, open menus included.
    int CountWindows(const QString& program) const;

    // These three wait, and fail the test when the moment never comes.
    DesktopWindow WaitForWindow(const QString& title) const;
    DesktopWindow WaitForActiveWindow(const QString& title) const;
    void WaitUntilGone(const QString& title) const;

    Size GetSize(const DesktopWindow& window) const;
    void Resize(const DesktopWindow& window, Size size) const;

    /// What the window shows now; the whole screen when none is given.
    QImage Capture(const DesktopWindow& window = {}) const;

    /// Waits until a few rows of the window have a colour in its middle, and gives the first of
    /// them: where a working area begins below the menus and toolbars, whatever their font.
    int WaitForBand(const DesktopWindow& window, QColor color) const;

    // The left mouse button.
    void MoveMouse(const DesktopWindow& window, Point point) const;
    void Press(const DesktopWindow& window, Point point) const;
    void Release() const;
    void Click(const DesktopWindow& window, Point point) const;
    void DoubleClick(const DesktopWindow& window, Point point) const;

    /// Presses keys in the active window, named as X names them: {"alt+f", "Down", "Return"}.
    void PressKeys(const QStringList& keys) const;

    /// Types ASCII text into the active window. A tab goes on to the next field.
    void Type(const QString& text) const;

private:
    void SettleKeyboard() const;
    QByteArray Run(const QString& tool, const QStringList& arguments) const;
    QString Xdotool(const QStringList& arguments) const;

    ChildProcess m_server;
    QString m_display;
    std::optional<ChildProcess> m_windowManager;
};

} // namespace tessaro
