#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"
#include "editor/page/alignment.h"
#include "editor/page/clipboard.h"
#include "editor/page/mouse_modes.h"
#include "editor/page/workbench.h"
#include "tests/support/testing.h"

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

// The editing core on its own: a workbench over a list of plain texts, on the program's canvas.
class WorkbenchTest : public testing::Test {
protected:
    WorkbenchTest() { GetCanvas().Resize({640, 480}); }

    /// Puts a text of that rectangle on the page, as the one selected element.
    PUI_ControlEditor& Add(const Rect& rect, bool locked = false)
    {
        OwnedElements added;
        added.push_back(CreateElementEditor(ElementTypeCode::Label));
        added.back()->SetRect(rect);
        added.back()->locked = locked;
        PUI_ControlEditor& element = *added.back();
        bench.AddAndSelectElements(std::move(added));
        return element;
    }

    std::vector<Rect> RawRects() const
    {
        std::vector<Rect> rects;
        for (const PUI_ControlEditor* const element : bench.AllElements())
            rects.push_back(element->GetRawRect());
        return rects;
    }

    ControlManager controls;
    bool modified = false;
    Workbench bench{GetCanvas(), controls, modified};
};

TEST_F(WorkbenchTest, AlignSelectionTakesTheOutermostEdgeAlsoOfALockedElement)
{
    const struct {
        Alignment alignment;
        std::vector<Rect> rects;
    } cases[] = {
        {Alignment::Left, {{5, 60, 25, 80}, {5, 10, 45, 30}, {5, 40, 25, 70}}},
        {Alignment::Right, {{5, 60, 25, 80}, {70, 10, 110, 30}, {90, 40, 110, 70}}},
        {Alignment::Top, {{5, 60, 25, 80}, {30, 10, 70, 30}, {90, 10, 110, 40}}},
        {Alignment::Bottom, {{5, 60, 25, 80}, {30, 60, 70, 80}, {90, 50, 110, 80}}},
    };
    Elements all = {&Add({5, 60, 25, 80}, true), &Add({30, 10, 70, 30}), &Add({90, 40, 110, 70})};
    bench.Select(all);
    const std::vector<Rect> before = RawRects();

    for (const auto& [alignment, rects] : cases) {
        AlignSelection(bench, alignment);
        EXPECT_EQ(RawRects(), rects) << static_cast<int>(alignment);
        bench.Undo();
        EXPECT_EQ(RawRects(), before);
    }
}

TEST_F(WorkbenchTest, AlignSelectionSpacesByTheMeanGapAndLeavesTheFirstAndLocked)
{
    const struct {
        Alignment alignment;
        std::vector<int> starts; ///< of squares of 20, in the order they are selected
        bool lockFirst;
        std::vector<int> after;
    } cases[] = {
        // Gaps of 30 and 130: the middle goes to 100, the last stays.
        {Alignment::HorizontalSpacing, {200, 0, 50}, false, {200, 0, 100}},
        {Alignment::VerticalSpacing, {50, 0, 200}, false, {100, 0, 200}},
        // A mean gap of 20.5 is dropped to 20 on each step, so the last moves too.
        {Alignment::HorizontalSpacing, {0, 30, 81}, false, {0, 40, 80}},
        // The locked one counts for no gap; two are too few to space.
        {Alignment::HorizontalSpacing, {0, 30, 200}, true, {0, 30, 200}},
    };
    for (const auto& [alignment, starts, lockFirst, after] : cases) {
        const auto squares = [&](const std::vector<int>& positions) {
            std::vector<Rect> rects;
            for (const int position : positions) {
                const bool across = alignment == Alignment::HorizontalSpacing;
                rects.push_back(
                    Rect::At(across ? Point{position, 0} : Point{0, position}, {20, 20}));
            }
            return rects;
        };
        Elements row;
        for (const Rect& rect : squares(starts))
            row.push_back(&Add(rect));
        row.front()->locked = lockFirst;
        bench.Select(row);
        modified = false;

        AlignSelection(bench, alignment);
        EXPECT_EQ(RawRects(), squares(after)) << static_cast<int>(alignment);
        EXPECT_TRUE(modified);
        EXPECT_TRUE(bench.CanUndo());
        bench.TakeElementsOffPage(bench.AllElements());
    }
}

TEST_F(WorkbenchTest, CopySelectionTakesTheLockedTooAndPastesNamelessUnlockedClonesAtOneOffset)
{
    PUI_ControlEditor& original = Add({20, 20, 70, 40});
    original.GetInfo().SetName(u"title"_s);
    PUI_ControlEditor& locked = Add({100, 20, 150, 40}, true);
    bench.Select({&original, &locked});
    PControlClipboard clipboard;
    clipboard.CopySelection(bench);

    for (int paste = 0; paste < 3; ++paste)
        clipboard.PasteClipboard(bench);
    const Rect pasted{32, 32, 82, 52};
    const Rect pastedLocked{112, 32, 162, 52};
    EXPECT_THAT(RawRects(),
                ElementsAre(original.GetRawRect(), locked.GetRawRect(), pasted, pastedLocked,
                            pasted, pastedLocked, pasted, pastedLocked));
    const Elements all = bench.AllElements();
    EXPECT_THAT(bench.Selection(), ElementsAre(all[6], all[7]));
    for (const PUI_ControlEditor* const clone : bench.Selection()) {
        EXPECT_EQ(GetElementName(*clone), u""_s);
        EXPECT_FALSE(clone->locked);
    }

    // Undoing a paste takes its clones away, and leaves the clipboard as it was.
    bench.Undo();
    EXPECT_EQ(RawRects().size(), 6);
    clipboard.PasteClipboard(bench);
    EXPECT_EQ(RawRects().back(), pastedLocked);
}

TEST_F(WorkbenchTest, CutSelectionLeavesTheLockedSelectedAndUndoBringsTheRestBackOnTop)
{
    PUI_ControlEditor& cut = Add({20, 20, 70, 40});
    cut.GetInfo().SetName(u"title"_s);
    PUI_ControlEditor& locked = Add({100, 20, 150, 40}, true);
    Add({200, 20, 250, 40});
    PUI_ControlEditor& top = *bench.AllElements().back();
    bench.Select({&cut, &locked});
    PControlClipboard clipboard;

    clipboard.CutSelection(bench);
    EXPECT_THAT(bench.AllElements(), ElementsAre(&locked, &top));
    EXPECT_THAT(bench.Selection(), ElementsAre(&locked));
    clipboard.PasteClipboard(bench);
    EXPECT_EQ(RawRects().back(), (Rect{32, 32, 82, 52}));

    bench.Undo(); // the paste
    bench.Undo(); // the cut
    EXPECT_THAT(bench.AllElements(), ElementsAre(&locked, &top, &cut));
    EXPECT_THAT(bench.Selection(), ElementsAre(&cut));
    EXPECT_EQ(GetElementName(cut), u""_s);
    EXPECT_FALSE(bench.CanUndo());
}

TEST_F(WorkbenchTest, UndoGoesBackTenStepsAndForgetsTheOldest)
{
    PUI_ControlEditor& element = Add({0, 0, 20, 20});
    for (std::size_t step = 0; step <= Workbench::kUndoDepth; ++step)
        NudgeSelection(bench, Qt::Key_Right);
    EXPECT_EQ(element.GetRawRect().left, 22);

    for (std::size_t step = 0; step < Workbench::kUndoDepth; ++step) {
        modified = false;
        bench.Undo();
        EXPECT_TRUE(modified);
    }
    EXPECT_EQ(element.GetRawRect().left, 2);
    EXPECT_FALSE(bench.CanUndo());

    // Even a step that moves nothing is one to undo.
    bench.Select({});
    modified = false;
    NudgeSelection(bench, Qt::Key_Up);
    EXPECT_TRUE(modified);
    EXPECT_TRUE(bench.CanUndo());
}

} // namespace
} // namespace tessaro::editor
