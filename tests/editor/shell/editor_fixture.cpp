#include "tests/editor/shell/editor_fixture.h"

#include "platform/program_folder.h"
#include "tests/support/events.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace tessaro::editor {

EditorTest::EditorTest()
{
    QFile::copy(SourceDir() + u"resources/Config.ini"_s, GetConfigIniPath());
    Restart();
}

void EditorTest::Restart()
{
    frame.emplace().Show();
    Activate();
}

QAction& EditorTest::Action(QStringView command) const
{
    static const QRegularExpression kMnemonic(uR"(\(&.\))"_s);
    for (QAction* const action : frame->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (action->text().remove(kMnemonic) == command)
            return *action;
    }
    throw std::runtime_error("No command " + command.toString().toStdString());
}

void EditorTest::Invoke(QStringView command)
{
    QAction& action = Action(command);
    EXPECT_TRUE(action.isEnabled()) << command.toString().toStdString();
    for (QObject* const place : action.associatedObjects()) {
        if (auto* const button = qobject_cast<QToolButton*>(place); button && button->isVisible())
            return QTest::mouseClick(button, Qt::LeftButton);
    }
    action.trigger();
}

void EditorTest::Invoke(QStringView command, const std::function<void(DialogDriver&)>& operate)
{
    DriveDialog([&] { Invoke(command); }, operate);
}

void EditorTest::Press(Point point, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(frame->windowHandle(), Qt::LeftButton, modifiers, InWindow(point));
}

void EditorTest::MoveTo(Point point)
{
    QTest::mouseMove(frame->windowHandle(), InWindow(point));
}

void EditorTest::Release(Point point)
{
    QTest::mouseRelease(frame->windowHandle(), Qt::LeftButton, {}, InWindow(point));
}

void EditorTest::Click(Point point, Qt::KeyboardModifiers modifiers)
{
    Press(point, modifiers);
    Release(point);
}

void EditorTest::Drag(Point from, Point to)
{
    Press(from);
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveTo(to);
    Release(to);
}

void EditorTest::DoubleClick(Point point, const std::function<void(DialogDriver&)>& operate)
{
    DriveDialog(
        [&] { QTest::mouseDClick(frame->windowHandle(), Qt::LeftButton, {}, InWindow(point)); },
        operate);
}

void EditorTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Activate();
    QTest::keyClick(frame->windowHandle(), key, modifiers);
}

PUI_ControlEditor& EditorTest::Place(QStringView tool, Point point)
{
    Invoke(tool);
    Click(point);
    return *Selection().at(0);
}

void EditorTest::NewProject(const QString& fileName,
                            const std::function<void(DialogDriver&)>& setUpChannels)
{
    // The second dialog opens only once the first has returned, within the same command.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch.stop();
        DialogDriver channels(*dialog);
        if (setUpChannels)
            setUpChannels(channels);
        dialog->reject();
    });
    Invoke(u"新建工程...", [&](DialogDriver& dialog) {
        dialog.Type(u"工程路径", QDir::isAbsolutePath(fileName) ? fileName : folder.Path(fileName));
        if (dialog.Ok())
            watch.start(0);
    });
}

void EditorTest::OpenProject(const QString& fileName)
{
    WithModalDialog([&] { Invoke(u"打开工程..."); },
                    [&](QDialog& dialog) {
                        auto* const name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
                        name->setText(folder.Path(fileName));
                        dialog.accept();
                    });
}

void EditorTest::SelectPage(QStringView name)
{
    Invoke(u"选择页面...", [&](DialogDriver& dialog) {
        dialog.Type(u"选择页面", name);
        EXPECT_TRUE(dialog.Ok());
    });
}

void EditorTest::RenamePage(QStringView name)
{
    Invoke(u"页面属性...", [&](DialogDriver& dialog) {
        dialog.Type(u"页面名称", name);
        EXPECT_TRUE(dialog.Ok());
    });
}

std::vector<Rect> EditorTest::Rects()
{
    std::vector<Rect> rects;
    for (const PUI_ControlEditor* const element : AllElements())
        rects.push_back(element->GetRawRect());
    return rects;
}

CChildView& EditorTest::Pane() const
{
    return static_cast<CChildView&>(*frame->centralWidget());
}

QImage EditorTest::Pixels() const
{
    return Pane().grab().toImage();
}

testing::AssertionResult EditorTest::ShowsNoStalePixels() const
{
    const QImage shown = Pixels();
    Pane().Invalidate();
    const QImage redrawn = Pixels();
    if (shown == redrawn)
        return testing::AssertionSuccess();

    Rect stale;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != redrawn.pixel(x, y))
                stale = stale.United(Rect::At({x, y}, {1, 1}));
        }
    }
    return testing::AssertionFailure() << "Stale pixels in " << testing::PrintToString(stale);
}

void EditorTest::Activate()
{
    if (frame->isActiveWindow())
        return;
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*frame));
}

QPoint EditorTest::InWindow(Point point) const
{
    return Pane().mapTo(&*frame, QPoint(point.x, point.y));
}

} // namespace tessaro::editor
