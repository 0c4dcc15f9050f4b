#include "common/model/elements/element.h"
#include "common/visuals/kinds/picture.h"
#include "tests/editor/shell/editor_fixture.h"

#include <random>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

class Editing : public EditorTest {
protected:
    Editing()
    {
        NewProject();
        Pixels();
    }

    void TearDown() override { EXPECT_TRUE(ShowsNoStalePixels()); }

    void SelectAll() { Drag({1, 1}, {600, 400}); }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }

    static int& PictureOf(PControl& element)
    {
        return dynamic_cast<PictureInfo&>(RecordOf(element).GetVisual().GetInfo()).picture;
    }
};

TEST_F(Editing, EnablesCommandsByTheSelection)
{
    const auto enabled = [&] {
        QStringList commands{u"剪切"_s,     u"删除"_s,       u"复制"_s,       u"锁定元件"_s,
                             u"解除锁定"_s, u"移到最上层"_s, u"移到最底层"_s, u"复制属性"_s,
                             u"左对齐"_s,   u"粘贴"_s,       u"粘贴属性"_s};
        commands.removeIf([&](const QString& each) { return !Action(each).isEnabled(); });
        return commands.join(u' ');
    };
    EXPECT_EQ(enabled(), u""_s);
    Place(u"静态文字", {20, 20});
    EXPECT_EQ(enabled(), u"剪切 删除 复制 锁定元件 解除锁定 移到最上层 移到最底层 复制属性"_s);
    Invoke(u"锁定元件");
    EXPECT_EQ(enabled(), u"复制 锁定元件 解除锁定 复制属性"_s);
    Invoke(u"复制属性");
    Invoke(u"复制");
    Place(u"面板矩形框", {100, 20});
    EXPECT_FALSE(Action(u"粘贴属性").isEnabled());
    SelectAll();
    EXPECT_EQ(enabled(), u"剪切 删除 复制 锁定元件 解除锁定 左对齐 粘贴 粘贴属性"_s);
}

TEST_F(Editing, DeletesAllButTheLockedAndUndoPutsThemOnTopWithoutNames)
{
    auto* const named = &Place(u"静态文字", {20, 20});
    named->GetInfo().SetName(u"title"_s);
    auto* const locked = &Place(u"静态文字", {120, 20});
    Invoke(u"锁定元件");
    SelectAll();

    Key(Qt::Key_Delete);
    EXPECT_THAT(AllElements(), ElementsAre(locked));
    EXPECT_THAT(Selection(), ElementsAre(locked));
    Key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_THAT(AllElements(), ElementsAre(locked, named));
    EXPECT_THAT(Selection(), ElementsAre(named));
    EXPECT_EQ(GetElementName(*named), u""_s);
}

TEST_F(Editing, PastesNamelessClonesAtOneOffset)
{
    Place(u"静态文字", {20, 20}).GetInfo().SetName(u"title"_s);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    const Rect pasted{32, 32, 82, 52};
    EXPECT_THAT(Rects(), ElementsAre(Rect{20, 20, 70, 40}, pasted, pasted));
    EXPECT_EQ(GetElementName(*Selection().at(0)), u""_s);

    Undo();
    Click({40, 45});
    Key(Qt::Key_X, Qt::ControlModifier);
    Invoke(u"粘贴");
    EXPECT_THAT(Rects(), ElementsAre(Rect{20, 20, 70, 40}, Rect{44, 44, 94, 64}));
}

TEST_F(Editing, APictureStaysTheSameOnAnotherPage)
{
    PicturesManager& pictures = GetPicturesManager();
    PictureOf(Place(u"图片", {20, 20})) = pictures.LookupPictureIndex(u"button_green_64.png"_s);
    Invoke(u"复制");
    Invoke(u"复制属性");
    messages.WillAnswer(true);
    Invoke(u"新增页面");
    pictures.LookupPictureIndex(u"button_gray_64.png"_s);

    Invoke(u"粘贴");
    Place(u"图片", {300, 20});
    for (PUI_ControlEditor* const element : AllElements()) {
        EXPECT_EQ(pictures.GetPictureName(PictureOf(*element)), u"button_green_64.png"_s);
        EXPECT_TRUE(element->Element().IsValid());
    }
}

TEST_F(Editing, PastedPropertiesAndTheirUndoSetTheErrorMark)
{
    Place(u"图片", {20, 20});
    DoubleClick({30, 30}, [](DialogDriver& dialog) {
        dialog.Choose(u"选择图片", u"button_green_64.png");
        dialog.Ok();
    });
    Invoke(u"启用属性记忆");
    const P_Element& blank = Place(u"图片", {300, 20}).Element();
    Click({30, 30});
    Invoke(u"复制属性");
    Click({310, 30});
    Invoke(u"粘贴属性");
    EXPECT_TRUE(blank.IsValid());
    Invoke(u"撤消");
    EXPECT_FALSE(blank.IsValid());
}

TEST_F(Editing, RestackingMarksThePageModified)
{
    auto* const lower = &Place(u"面板矩形框", {20, 20});
    auto* const upper = &Place(u"数字编辑框", {40, 40});
    for (const auto& [command, order] : {std::pair(u"移到最底层", Elements{upper, lower}),
                                         std::pair(u"移到最上层", Elements{lower, upper})}) {
        Invoke(u"保存");
        Invoke(command);
        EXPECT_EQ(AllElements(), order);
        EXPECT_TRUE(Page().modified);
        EXPECT_TRUE(ShowsNoStalePixels());
    }
}

TEST_F(Editing, AlignsAndSpacesAroundALockedElement)
{
    const struct {
        QStringView command;
        std::vector<Point> corners;
    } cases[] = {
        {u"左对齐", {{10, 300}, {10, 50}, {10, 20}, {10, 200}}},
        {u"右对齐", {{10, 300}, {301, 50}, {301, 20}, {301, 200}}},
        {u"顶对齐", {{10, 300}, {90, 20}, {30, 20}, {301, 20}}},
        {u"底对齐", {{10, 300}, {90, 300}, {30, 300}, {301, 300}}},
        {u"等分水平间距", {{10, 300}, {165, 50}, {30, 20}, {300, 200}}}, // gaps of 85.5
        {u"等分垂直间距", {{10, 300}, {90, 110}, {30, 20}, {301, 200}}},
    };
    Place(u"静态文字", {10, 300});
    Invoke(u"锁定元件");
    for (const Point corner : {Point{90, 50}, {30, 20}, {301, 200}})
        Place(u"静态文字", corner);
    SelectAll();
    const std::vector<Rect> before = Rects();

    for (const auto& [command, corners] : cases) {
        std::vector<Rect> expected;
        for (const Point corner : corners)
            expected.push_back(Rect::At(corner, {50, 20}));
        Invoke(command);
        EXPECT_EQ(Rects(), expected) << command.toString().toStdString();
        Undo();
        EXPECT_EQ(Rects(), before);
    }
}

// Overlapping elements near the left edge: the mean gap is -44.5, so the middle one lands on 5.5,
// which truncates to 5, and the last on 10.5.
TEST_F(Editing, SpacesOverlappingElementsByTheirOwnEdges)
{
    for (const Point corner : {Point{0, 100}, {5, 130}, {11, 160}})
        Place(u"静态文字", corner);
    SelectAll();
    Invoke(u"等分水平间距");
    EXPECT_EQ(Rects(),
              (std::vector<Rect>{Rect::At({0, 100}, {50, 20}), Rect::At({5, 130}, {50, 20}),
                                 Rect::At({10, 160}, {50, 20})}));
}

TEST_F(Editing, RemembersASizeForNewElementsAndForPasting)
{
    const PUI_ControlEditor& plain = Place(u"静态文字", {20, 200});
    Place(u"静态文字", {20, 20});
    Drag({72, 42}, {122, 62});
    EXPECT_EQ(Place(u"静态文字", {200, 20}).GetRawRect(), (Rect{200, 20, 300, 60}));
    Invoke(u"复制属性");
    Invoke(u"启用属性记忆");
    EXPECT_EQ(Place(u"静态文字", {400, 20}).GetRawRect(), (Rect{400, 20, 450, 40}));

    const PUI_ControlEditor& panel = Place(u"面板矩形框", {200, 200});
    SelectAll();
    Invoke(u"粘贴属性");
    EXPECT_EQ(plain.GetRawRect(), (Rect{20, 200, 120, 240}));
    EXPECT_EQ(panel.GetRawRect(), (Rect{200, 200, 420, 310}));
    Undo();
    EXPECT_EQ(plain.GetRawRect(), (Rect{20, 200, 70, 220}));
}

TEST_F(Editing, UndoesTenStepsAndNoMore)
{
    Place(u"静态文字", {20, 20});
    for (int step = 0; step < 11; ++step)
        Key(Qt::Key_Right);
    Invoke(u"保存");
    for (int step = 0; step < 11; ++step)
        Undo();
    EXPECT_THAT(Rects(), ElementsAre(Rect{22, 20, 72, 40}));
    EXPECT_FALSE(Action(u"撤消").isEnabled());
    EXPECT_TRUE(Page().modified);
}

TEST_F(Editing, UndoesEmptyRecordsAndPropertiesPastedOnAnAlarmElement)
{
    Key(Qt::Key_Left);
    EXPECT_TRUE(Page().modified);
    Invoke(u"撤消");

    // No tool places this element: only a file can hold it.
    OwnedElements alarm;
    alarm.push_back(CreateElementEditor(ElementTypeCode::Alarm));
    Page().Bench().AddAndSelectElements(std::move(alarm));
    const std::vector<Rect> before = Rects();
    Click({5, 5});
    for (const QStringView command : {u"复制属性", u"复制属性", u"粘贴属性"})
        Invoke(command);
    Invoke(u"撤消");
    EXPECT_EQ(Rects(), before);
}

TEST_F(Editing, ShowsNamesOnlyWhileAskedTo)
{
    PUI_ControlEditor& edit = Place(u"数字编辑框", {20, 20});
    const QImage nameless = Pixels();
    edit.GetInfo().SetName(u"speed"_s);
    Invoke(u"显示元件名称");
    EXPECT_EQ(Pixels(), nameless);
    Invoke(u"显示元件名称");
    EXPECT_NE(Pixels(), nameless);

    Key(Qt::Key_F5);
    EXPECT_FALSE(Action(u"显示元件地址").isChecked());
    EXPECT_TRUE(Action(u"显示元件名称").isChecked());
}

// Commands also come in the middle of drags. The sanitizers watch for the rest.
TEST_F(Editing, SurvivesRandomGesturesAndPageChanges)
{
    std::vector<QAction*> commands;
    for (QAction* const action : frame->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const QString text = action->text();
        if (!text.endsWith(u"...") && !text.contains(u"工程") && !text.contains(u"栏")
            && action != &Action(u"退出") && action != &Action(u"新增页面"))
            commands.push_back(action);
    }
    Invoke(u"新增页面");

    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto somewhere = [&]() -> Point {
        if (Selection().empty() || below(2))
            return {below(400) + 1, below(300) + 1};
        const Rect rect = Selection().front()->GetRect(); // its last handle, or its middle
        const int inset = below(2) ? 2 : 9;
        return {std::clamp(rect.right - inset, 1, 600), std::clamp(rect.bottom - inset, 1, 400)};
    };
    const auto runCommand = [&] {
        QAction* const command = commands[below(commands.size())];
        (below(6) ? command : &Action(u"撤消"))->trigger();
    };

    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        Press(somewhere(), below(8) ? Qt::NoModifier : Qt::ControlModifier);
        for (int moves = below(3); moves > 0; --moves) {
            MoveTo(somewhere());
            if (below(6) == 0)
                runCommand();
        }
        Release(somewhere());
        for (int count = below(3); count > 0; --count)
            runCommand();
        if (below(5) == 0)
            Key(static_cast<Qt::Key>(Qt::Key_Left + below(4)));
        if (below(40) == 0) {
            messages.WillAnswer(below(2));
            SelectPage(Project().GetPageNames()[below(2)]);
        }

        Elements flagged = AllElements();
        std::erase_if(flagged, std::not_fn(&PUI_ControlEditor::selected));
        ASSERT_THAT(Selection(), testing::UnorderedElementsAreArray(flagged));
        if (step % 5 == 0) {
            ASSERT_TRUE(ShowsNoStalePixels());
        }
    }
}

} // namespace
} // namespace tessaro::editor
