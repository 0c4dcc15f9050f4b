#include "common/visuals/control_manager.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "tests/editor/ladder/script_window.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace tessaro::editor {
namespace {

constexpr QRgb kInvalidMark = 0xFF6666;
constexpr QRgb kShade = 0xE0E0E0;

using LadderWindow = PageWithElements;

TEST_F(LadderWindow, ReportsARefusedElementAndDropsACancelledOne)
{
    MessageLog log;
    const ScriptWindow window;
    window.PickTool(u"线圈");
    DriveDialog([&] { window.Click(At(0, 0)); }, [](DialogDriver& dialog) { dialog.Cancel(); });

    window.PickTool(u"上升沿");
    window.Click(At(0, -1));
    EXPECT_THAT(log.Take(),
                testing::ElementsAre(Message{u"超出范围。"_s, u"操作失败"_s, MessageIcon::Error}));
    EXPECT_TRUE(window.document.steps[0].elements.empty());
    EXPECT_FALSE(window.modified);

    // The tool stays in hand until Escape.
    window.Click(At(0, 0));
    window.Click(At(0, 1));
    EXPECT_EQ(window.Viewport().cursor().shape(), Qt::BitmapCursor);
    window.Press(Qt::Key_Escape);
    window.Click(At(0, 2));
    EXPECT_EQ(window.Viewport().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Contents(window.document.steps[0]), Contents({" ^ ^"}));
    EXPECT_TRUE(window.modified);
}

TEST_F(LadderWindow, OnlyAMoveThatDrawsModifies)
{
    const ScriptWindow window({{" a"}});
    window.Click(At(0, 0));
    window.Press(Qt::Key_Right, Qt::ControlModifier);
    window.Press(Qt::Key_Right);
    EXPECT_EQ(window.PixelAt(At(0, 1).x, 10), kShade);
    EXPECT_FALSE(window.modified);

    window.Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NE(window.PixelAt(At(0, 1).x, 10), kShade);
    EXPECT_TRUE(window.modified);
}

TEST_F(LadderWindow, DoubleClickEditsAndTheMarkFollows)
{
    const ScriptWindow window({LadderDrawing{" a|0", " b"}});
    EXPECT_NE(window.PixelAt(56, 20), kInvalidMark);

    DriveDialog([&] { window.DoubleClick(At(0, 1)); },
                [](DialogDriver& dialog) {
                    EXPECT_EQ(dialog.Text(u"expression"), u"@D1.0"_s);
                    dialog.Type(u"expression", u"@year");
                    dialog.Ok();
                });
    EXPECT_EQ(window.PixelAt(56, 20), kInvalidMark);
    EXPECT_TRUE(window.modified);
}

TEST_F(LadderWindow, MarksAStepWhoseElementIsGone)
{
    AddElement(ElementTypeCode::Label, u"标题"_s);
    ScriptWindow window({{" a"}});
    window.Place(u"指令", At(0, 1), u"Hide 标题");
    EXPECT_NE(window.PixelAt(56, 20), kInvalidMark);

    GetControlManager().Clear();
    window.editor.Refresh();
    EXPECT_EQ(window.PixelAt(56, 20), kInvalidMark);
}

TEST_F(LadderWindow, CommandsActOnTheSelectionOrTheStep)
{
    const ScriptWindow window({{" a 0"}, {" b 1"}});
    const std::vector<LdStep>& steps = window.document.steps;
    EXPECT_FALSE(window.MenuEntry(u"删除元件").isEnabled());
    EXPECT_FALSE(window.MenuEntry(u"删除当前行").isEnabled());

    window.Click(At(0, -1));
    EXPECT_EQ(window.PixelAt(40, 20), 0xB1D13E);
    window.Press(Qt::Key_Delete);
    EXPECT_EQ(Contents(steps[0]), Contents({" b 1"}));
    EXPECT_TRUE(window.modified);

    window.Click(At(0, 0));
    window.Press(Qt::Key_Insert);
    window.PickTool(u"横线");
    window.MenuEntry(u"删除元件").trigger();
    EXPECT_EQ(Contents(steps[1]), Contents({"   1"}));
    EXPECT_EQ(window.Viewport().cursor().shape(), Qt::ArrowCursor);

    window.MenuEntry(u"删除当前行").trigger();
    EXPECT_TRUE(std::ranges::all_of(steps, [](auto& step) { return step.elements.empty(); }));
}

TEST_F(LadderWindow, DeleteLeavesTheOtherWindowAlone)
{
    const ScriptWindow page({{" a 0"}});
    const ScriptWindow background({{" b 1"}}, u"后台脚本"_s);
    page.Click(At(0, 0));
    background.Click(At(0, 1));

    page.Press(Qt::Key_Delete);
    EXPECT_EQ(Contents(page.document.steps[0]), Contents({"   0"}));
    EXPECT_EQ(background.document.GetSelection().size(), 1);
    EXPECT_FALSE(background.modified);
}

TEST_F(LadderWindow, ScrollsByTheWheelAndFollowsTheCursor)
{
    const ScriptWindow window(std::vector<LadderDrawing>(40, {" a 0"}));
    const QScrollBar& bar = *window.Frame().GetView().verticalScrollBar();
    for (const int delta : {120, -120, -120, -120, 120}) {
        QWheelEvent wheel({}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window.Viewport(), &wheel);
    }
    window.Click(At(0, 0));
    EXPECT_EQ(window.document.GetCurrentStep(), 2);

    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_Up);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(bar.maximum() + bar.pageStep(), 40 + 1 + 1 + 10);
}

TEST_F(LadderWindow, OpensWhollyOnTheScreen)
{
    DataSet dataSet;
    LdCheckerForPage checker{dataSet};
    LdPageDoc document{checker};
    bool modified = false;
    const CLadderDiagramWnd frame(document, modified, u"后台脚本"_s);
    const QRect area = frame.screen()->availableGeometry();
    // The window manager's frame may shift it by a few pixels.
    EXPECT_LE((frame.geometry().center() - area.center()).manhattanLength(), 4);
}

TEST_F(LadderWindow, ClosingHidesItAndStoresTheToolbar)
{
    const ProfileFile settings(GetConfigIniPath());
    settings.Write(u"toolbar_client_rect", u"toolbar_ladderDiagram", u"1,0,40,50,0,0");
    QPointer<QToolBar> bar;
    {
        ScriptWindow window;
        bar = window.Frame().findChild<QToolBar*>();
        window.PickTool(u"横线");
        window.MenuEntry(u"元件工具栏").trigger();
        EXPECT_FALSE(bar->isVisible());
        window.Frame().close();
        EXPECT_TRUE(settings.Read(u"toolbar_client_rect", u"toolbar_ladderDiagram")
                        .startsWith(u"0,0,40,50,"));

        window.editor.Show();
        EXPECT_TRUE(bar->isVisible());
        window.Click(At(0, 0));
        EXPECT_EQ(Contents(window.document.steps[0]), Contents({" -"}));
        window.Frame().close();
        EXPECT_FALSE(bar->isVisible());
    }
    EXPECT_TRUE(bar.isNull());
}

} // namespace
} // namespace tessaro::editor
