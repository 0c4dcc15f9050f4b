#include "tests/editor/ladder/script_window.h"

#include "common/model/elements/element.h"
#include "common/visuals/control_manager.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "tests/support/events.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace tessaro::editor {
namespace {

template <typename Widget, typename Range, typename Test>
Widget& FindAmong(const Range& objects, Test test)
{
    for (QObject* object : objects) {
        if (auto* candidate = dynamic_cast<Widget*>(object); candidate && test(*candidate))
            return *candidate;
    }
    throw std::runtime_error("Not found");
}

} // namespace

QStringList Contents(const LdStep& step)
{
    QStringList contents;
    for (const auto& element : step.elements) {
        contents << u"(%1,%2) type %3 %4"_s.arg(element->row)
                        .arg(element->column)
                        .arg(static_cast<int>(element->GetType()))
                        .arg(element->GetExpression());
    }
    contents.sort();
    return contents;
}

QStringList Contents(const LadderDrawing& drawing)
{
    return Contents(DrawStep(drawing));
}

Point At(int row, int column)
{
    return {column < 0 ? 30 : 60 + column * 140 + 70, row * 46 + 23};
}

void Load(LdPageDoc& document, const std::vector<LadderDrawing>& drawings)
{
    LdPage script;
    for (const LadderDrawing& drawing : drawings)
        script.steps.push_back(DrawStep(drawing));
    document.TakeFrom(script);
}

void TypeOn(const DialogDriver& dialog, QStringView text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, dialog.Dialog().focusWidget(), Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
}

PageWithElements::~PageWithElements()
{
    GetControlManager().Clear();
}

void PageWithElements::AddElement(ElementTypeCode type, const QString& name)
{
    ControlManager& elements = GetControlManager();
    ASSERT_EQ(elements.RenameElement(elements.Add(CreateElement(type)), name), RenameResult::Done);
}

ScriptWindow::ScriptWindow(const std::vector<LadderDrawing>& drawings, const QString& title)
    : editor(document, modified, title)
{
    const ProfileFile settings(GetConfigIniPath());
    if (settings.Read(u"toolbar_client_rect", u"toolbar_ladderDiagram").isEmpty())
        settings.Write(u"toolbar_client_rect", u"toolbar_ladderDiagram", u"1,1,0,0,0,0");

    Load(document, drawings);
    editor.Show();
    m_frame = &FindAmong<CLadderDiagramWnd>(QApplication::topLevelWidgets(), [&](QWidget& frame) {
        return frame.windowTitle() == title;
    });
    m_frame->resize(1100, 600);
    Activate();
}

void ScriptWindow::Click(Point point) const
{
    Activate();
    QTest::mouseClick(m_frame->windowHandle(), Qt::LeftButton, {},
                      Viewport().mapTo(m_frame, QPoint(point.x, point.y)));
}

void ScriptWindow::DoubleClick(Point point) const
{
    Activate();
    QTest::mouseDClick(m_frame->windowHandle(), Qt::LeftButton, {},
                       Viewport().mapTo(m_frame, QPoint(point.x, point.y)));
}

void ScriptWindow::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    Activate();
    QTest::keyClick(m_frame->windowHandle(), key, modifiers);
}

void ScriptWindow::PickTool(QStringView tip) const
{
    auto& button =
        FindAmong<QToolButton>(m_frame->findChildren<QToolButton*>(),
                               [&](QWidget& tool) { return tool.toolTip().trimmed() == tip; });
    QTest::mouseClick(&button, Qt::LeftButton);
}

void ScriptWindow::Place(QStringView tool, Point point, QStringView text) const
{
    PickTool(tool);
    DriveDialog([&] { Click(point); },
                [&](DialogDriver& dialog) {
                    TypeOn(dialog, text);
                    dialog.Press(Qt::Key_Return);
                });
}

QAction& ScriptWindow::MenuEntry(QStringView text) const
{
    QList<QAction*> entries;
    for (QMenu* menu : m_frame->findChildren<QMenu*>()) {
        Q_EMIT menu->aboutToShow();
        entries << menu->actions();
    }
    return FindAmong<QAction>(entries,
                              [&](QAction& entry) { return entry.text().startsWith(text); });
}

QRgb ScriptWindow::PixelAt(int x, int y) const
{
    // What is on the screen, so that a repaint that was forgotten shows.
    QApplication::processEvents();
    const QImage shown = m_frame->screen()->grabWindow(m_frame->winId()).toImage();
    return shown.pixel(Viewport().mapTo(m_frame, QPoint(x, y))) & RGB_MASK;
}

void ScriptWindow::Activate() const
{
    m_frame->activateWindow();
    EXPECT_TRUE(WaitUntil([this] { return QApplication::activeWindow() == m_frame; }));
}

} // namespace tessaro::editor
