#include "tests/support/desktop/virtual_desktop.h"

#include "tests/support/events.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <QRegularExpression>

namespace tessaro {
namespace {

const QString kLeftButton = "1";

/// A POSIX pattern that matches the text and nothing else.
QString ExactPattern(QString text)
{
    static const QRegularExpression special(R"([.\[\\(){*+?|^$])");
    return '^' + text.replace(special, R"(\\0)") + '$';
}

} // namespace

// The server picks a free display, and names it when it is ready. Without -noreset it would start
// anew whenever its last client leaves, and refuse those that come meanwhile.
VirtualDesktop::VirtualDesktop(Size screen)
    : m_server("Xvfb",
               {"-displayfd", "1", "-screen", "0",
                u"%1x%2x24"_s.arg(screen.width).arg(screen.height), "-dpi", "96", "-nolisten",
                "tcp", "-noreset"},
               {})
    , m_display(':' + m_server.ReadLine())
{
    const QString config = SourceDir() + "tests/support/desktop/openbox.xml";
    m_windowManager.emplace(
        "openbox", QStringList{"--sm-disable", "--config-file", config, "--startup", "echo ready"},
        m_display);
    for (QString line; (line = m_windowManager->ReadLine()) != "ready";) {
        if (line.isEmpty())
            qFatal("The window manager did not start");
    }
    SettleKeyboard();
}

// The first key that xdotool sends switches the server to xdotool's own keyboard device, which
// tells every client that the keyboard map changed. Openbox then drops its key bindings and takes
// them again, and a key pressed meanwhile goes to the window instead: an alt+F4 would close
// nothing. So that happens here, before any window is open. Openbox handles what it is told in
// order, so once it has taken the number of desktops asked after that key, it has its bindings
// back.
void VirtualDesktop::SettleKeyboard() const
{
    Xdotool({"key", "shift"});
    Xdotool({"set_num_desktops", "1"});
    EXPECT_TRUE(WaitUntil([this] { return Xdotool({"get_num_desktops"}) == "1"; }))
        << "The window manager did not catch up with the keyboard";
}

std::unique_ptr<ChildProcess> VirtualDesktop::Start(const QString& program) const
{
    return std::make_unique<ChildProcess>(program, QStringList(), m_display);
}

DesktopWindow VirtualDesktop::FindWindow(const QString& title) const
{
    return {Xdotool({"search", "--onlyvisible", "--limit", "1", "--name", ExactPattern(title)})};
}

int VirtualDesktop::CountWindows(const QString& program) const
{
    const QString ids = Xdotool({"search", "--onlyvisible", "--class", ExactPattern(program)});
    return static_cast<int>(ids.split(u'\n', Qt::SkipEmptyParts).size());
}

DesktopWindow VirtualDesktop::WaitForWindow(const QString& title) const
{
    DesktopWindow window;
    EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(window = FindWindow(title)); }))
        << "No window is titled " << title.toStdString();
    return window;
}

DesktopWindow VirtualDesktop::WaitForActiveWindow(const QString& title) const
{
    DesktopWindow window;
    EXPECT_TRUE(WaitUntil([&] {
        window = FindWindow(title);
        return window && Xdotool({"getwindowfocus"}) == window.id;
    })) << "No active window is titled "
        << title.toStdString();
    return window;
}

void VirtualDesktop::WaitUntilGone(const QString& title) const
{
    EXPECT_TRUE(WaitUntil([&] { return !FindWindow(title); }))
        << "A window is still titled " << title.toStdString();
}

Size VirtualDesktop::GetSize(const DesktopWindow& window) const
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"((\d+)x(\d+))").match(Xdotool({"getwindowgeometry", window.id}));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void VirtualDesktop::Resize(const DesktopWindow& window, Size size) const
{
    Xdotool({"windowmove", window.id, "0", "0", "windowsize", window.id,
             QString::number(size.width), QString::number(size.height)});
    EXPECT_TRUE(WaitUntil([&] { return GetSize(window) == size; }));
}

QImage VirtualDesktop::Capture(const DesktopWindow& window) const
{
    return QImage::fromData(
        Run("import", {"-silent", "-window", window ? window.id : "root", "-depth", "8", "ppm:-"}));
}

int VirtualDesktop::WaitForBand(const DesktopWindow& window, QColor color) const
{
    constexpr int kRows = 12; // more than a toolbar's gradient has of any one shade

    int top = 0;
    EXPECT_TRUE(WaitUntil([&] {
        const QImage image = Capture(window);
        top = 0;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(image.width() / 2, y) != color)
                top = y + 1;
            else if (y - top == kRows)
                return true;
        }
        return false;
    }));
    return top;
}

void VirtualDesktop::MoveMouse(const DesktopWindow& window, Point point) const
{
    Xdotool(
        {"mousemove", "--window", window.id, QString::number(point.x), QString::number(point.y)});
}

void VirtualDesktop::Press(const DesktopWindow& window, Point point) const
{
    MoveMouse(window, point);
    Xdotool({"mousedown", kLeftButton});
}

void VirtualDesktop::Release() const
{
    Xdotool({"mouseup", kLeftButton});
}

void VirtualDesktop::Click(const DesktopWindow& window, Point point) const
{
    MoveMouse(window, point);
    Xdotool({"mousedown", kLeftButton, "mouseup", kLeftButton});
}

void VirtualDesktop::DoubleClick(const DesktopWindow& window, Point point) const
{
    MoveMouse(window, point);
    Xdotool({"click", "--repeat", "2", "--delay", "1", kLeftButton});
}

void VirtualDesktop::PressKeys(const QStringList& keys) const
{
    Xdotool(QStringList{"key"} + keys);
}

void VirtualDesktop::Type(const QString& text) const
{
    Xdotool({"type", "--", text});
}

QByteArray VirtualDesktop::Run(const QString& tool, const QStringList& arguments) const
{
    ChildProcess process(tool, arguments, m_display);
    process.WaitForExit();
    return process.TakeOutput();
}

QString VirtualDesktop::Xdotool(const QStringList& arguments) const
{
    return QString::fromUtf8(Run("xdotool", arguments)).trimmed();
}

} // namespace tessaro
