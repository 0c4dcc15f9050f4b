#include "common/model/elements/element.h"
#include "tests/editor/shell/editor_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A label is placed 50 by 20, a panel 220 by 110.
class Mouse : public EditorTest {
protected:
    Mouse()
    {
        NewProject();
        Pixels();
    }

    void TearDown() override { EXPECT_TRUE(ShowsNoStalePixels()); }
};

TEST_F(Mouse, PlacesOneElementAndReturnsToThePointer)
{
    Invoke(u"静态文字");
    EXPECT_TRUE(Action(u"静态文字").isChecked());
    EXPECT_FALSE(Action(u"取消选择").isChecked());
    Click({30, 40});
    EXPECT_TRUE(Action(u"取消选择").isChecked());
    EXPECT_EQ(Selection(), AllElements());
    EXPECT_TRUE(Page().modified);

    Click({300, 300});
    EXPECT_THAT(Rects(), ElementsAre(Rect{30, 40, 80, 60}));
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(Mouse, SelectsByClickControlClickAndBand)
{
    auto* const panel = &Place(u"面板矩形框", {20, 20});
    auto* const onPanel = &Place(u"静态文字", {100, 50});
    auto* const beside = &Place(u"静态文字", {300, 50});

    Click({110, 55});
    EXPECT_THAT(Selection(), ElementsAre(onPanel));
    Click({310, 55}, Qt::ControlModifier);
    Click({30, 30}, Qt::ControlModifier);
    Click({500, 500}, Qt::ControlModifier);
    Click({110, 55}, Qt::ControlModifier);
    EXPECT_THAT(Selection(), ElementsAre(beside, panel));

    Click({500, 500});
    Drag({60, 40}, {101, 51}); // starts on the panel, and lies inside it
    EXPECT_THAT(Selection(), ElementsAre(onPanel));
    Drag({400, 60}, {200, 60}); // flat, and backwards
    EXPECT_THAT(Selection(), ElementsAre(panel, beside));
    EXPECT_EQ(panel->GetRawRect(), (Rect{20, 20, 240, 130}));
}

TEST_F(Mouse, MovesTheUnlockedSelectionOnceItHasGoneFourPixels)
{
    Place(u"静态文字", {200, 100});
    Key(Qt::Key_L, Qt::ControlModifier);
    Drag({210, 110}, {230, 115});
    Place(u"静态文字", {100, 100});
    Click({210, 110}, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);

    Drag({110, 110}, {113, 107});
    EXPECT_FALSE(Page().modified);
    Drag({110, 110}, {114, 110});
    EXPECT_THAT(Rects(), ElementsAre(Rect{200, 100, 250, 120}, Rect{104, 100, 154, 120}));
    EXPECT_TRUE(Page().modified);

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_A})
        Key(key);
    EXPECT_THAT(Rects(), ElementsAre(Rect{200, 100, 250, 120}, Rect{102, 102, 152, 122}));

    Key(Qt::Key_U, Qt::ControlModifier);
    Key(Qt::Key_Right);
    EXPECT_THAT(Rects(), ElementsAre(Rect{202, 100, 252, 120}, Rect{104, 102, 154, 122}));
}

TEST_F(Mouse, ResizesByEveryHandle)
{
    const struct {
        Point handle;
        Qt::CursorShape cursor;
        Rect dragged; // by 10 and 5
    } cases[] = {
        {{94, 94}, Qt::SizeFDiagCursor, {110, 105, 150, 120}},
        {{122, 99}, Qt::SizeVerCursor, {100, 105, 150, 120}},
        {{155, 94}, Qt::SizeBDiagCursor, {100, 105, 160, 120}},
        {{150, 112}, Qt::SizeHorCursor, {100, 100, 160, 120}},
        {{155, 125}, Qt::SizeFDiagCursor, {100, 100, 160, 125}},
        {{127, 120}, Qt::SizeVerCursor, {100, 100, 150, 125}},
        {{99, 125}, Qt::SizeBDiagCursor, {110, 100, 150, 125}},
        {{94, 107}, Qt::SizeHorCursor, {110, 100, 150, 120}},
        {{128, 120}, Qt::ArrowCursor, {110, 105, 160, 125}}, // beside a handle, it is a move
    };
    const PUI_ControlEditor& label = Place(u"静态文字", {100, 100});
    for (const auto& [handle, cursor, dragged] : cases) {
        MoveTo(handle);
        EXPECT_EQ(Pane().cursor().shape(), cursor);
        Drag(handle, {handle.x + 10, handle.y + 5});
        EXPECT_EQ(label.GetRawRect(), dragged);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(label.GetRawRect(), (Rect{100, 100, 150, 120}));
    }
}

TEST_F(Mouse, NeverResizesAnElementToNothing)
{
    const PUI_ControlEditor& label = Place(u"静态文字", {100, 100});
    Press({152, 110});
    MoveTo({103, 110});
    MoveTo({102, 110});
    Release({20, 110});
    EXPECT_EQ(label.GetRawRect(), (Rect{100, 100, 101, 120}));
}

TEST_F(Mouse, MarksTheSelectionByItsLock)
{
    Place(u"静态文字", {100, 100});
    EXPECT_EQ(Pixels().pixel(153, 123), qRgb(0xF3, 0xF2, 0xE7));
    EXPECT_EQ(Pixels().pixel(125, 123), qRgb(0xF3, 0xF2, 0xE7));

    Invoke(u"锁定元件");
    EXPECT_EQ(Pixels().pixel(153, 123), qRgb(0xAA, 0xAA, 0xAA));
    EXPECT_EQ(Pixels().pixel(125, 121), qRgb(0xF5, 0xF5, 0xF5));
    MoveTo({153, 123});
    EXPECT_EQ(Pane().cursor().shape(), Qt::ArrowCursor);
}

// The invalid mark is 16 pixels wide, so it reaches out of a thinner element: a neighbour that
// comes near and goes away again must leave it whole.
TEST_F(Mouse, AMarkThatReachesOutOfItsElementIsRestoredWhenANeighbourMoves)
{
    PUI_ControlEditor& bar = Place(u"进度条", {100, 100});
    Page().Bench().Change({&bar}, [](PUI_ControlEditor& each) {
        each.SetRawRect({100, 100, 105, 128});
    });
    ASSERT_FALSE(bar.Element().IsValid()); // it has no address
    Place(u"静态文字", {30, 105});
    Pixels();

    Drag({50, 110}, {55, 110});
    Drag({55, 110}, {50, 110});
    EXPECT_THAT(Rects(), ElementsAre(Rect{100, 100, 105, 128}, Rect{30, 105, 80, 125}));
    EXPECT_TRUE(ShowsNoStalePixels());
}

TEST_F(Mouse, ACommandEndsTheDragThatItInterrupts)
{
    Place(u"静态文字", {100, 100});
    Press({110, 110});
    MoveTo({130, 110});
    Key(Qt::Key_Delete);
    MoveTo({150, 110});
    Release({170, 110});
    Invoke(u"撤消");
    EXPECT_THAT(Rects(), ElementsAre(Rect{120, 100, 170, 120}));

    Press({10, 10});
    MoveTo({400, 400});
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ShowsNoStalePixels());
    Release({400, 400});
}

TEST_F(Mouse, OffersTheEditMenuOnlyOverAPage)
{
    const auto rightClick = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, Pane().mapToGlobal(QPoint()));
        QApplication::sendEvent(&Pane(), &event);
        return QApplication::activePopupWidget();
    };
    QWidget* const menu = rightClick();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->actions().contains(&Action(u"粘贴")));
    menu->close();

    Invoke(u"关闭工程");
    EXPECT_FALSE(rightClick());
    EXPECT_EQ(Pixels().pixel(10, 10), qRgb(0x88, 0x88, 0x88));
}

} // namespace
} // namespace tessaro::editor
