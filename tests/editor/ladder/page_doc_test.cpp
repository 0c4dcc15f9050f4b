#include "tests/editor/ladder/script_window.h"
#include "tests/support/testing.h"

namespace tessaro::editor {
namespace {

using enum LdElementType;
using testing::ElementsAre;

class PageDoc : public testing::Test {
protected:
    PageDoc() { doc.SetViewSize({1000, 470}); }

    std::vector<int> Heights() const
    {
        std::vector<int> heights;
        for (int step = 0; step < std::ssize(doc.steps); ++step)
            heights.push_back(doc.GetStepRect(step).Height() / 46);
        return heights;
    }

    /// The step, row and column of the cursor.
    std::array<int, 3> Cursor() const
    {
        return {doc.GetCurrentStep().value_or(-1), doc.GetCursor().row, doc.GetCursor().column};
    }

    DataSet dataSet;
    LdCheckerForProj checker{dataSet};
    LdPageDoc doc{checker};
};

TEST_F(PageDoc, KeepsASpareRowAndAnEmptyLastStep)
{
    EXPECT_THAT(Heights(), ElementsAre(1));

    EXPECT_EQ(doc.PlaceAtPoint(MakeLdElement('a'), At(0, 0)), std::nullopt);
    EXPECT_THAT(Heights(), ElementsAre(2, 1));
    EXPECT_EQ(doc.GetScreenInfo().vertical.range, 13);
    EXPECT_FALSE(doc.steps[0].valid);

    EXPECT_EQ(doc.PlaceAtPoint(MakeLdElement('0'), At(0, 1)), std::nullopt);
    EXPECT_TRUE(doc.steps[0].valid);

    doc.SelectAtPoint(At(2, 3));
    EXPECT_THAT(Cursor(), ElementsAre(1, 0, 3));
    EXPECT_THAT(Heights(), ElementsAre(1, 1));
}

TEST_F(PageDoc, PutsAVerticalLineOnTheNearestBoundary)
{
    const std::pair<Point, LdCell> cases[] = {
        {{60 + 140 + 93, 23}, {0, 1}}, {{60 + 140 + 94, 23}, {0, 2}}, {{60 + 100, 5}, {0, 1}},
        {{60 + 420, 46 + 10}, {0, 3}}, {{60 + 420, 46 + 11}, {1, 3}},
    };
    for (const auto& [point, cell] : cases) {
        Load(doc, {{" a", " b"}});
        ASSERT_EQ(doc.PlaceAtPoint(CreateLdElement(VLine), point), std::nullopt);
        const LdElement& line = *doc.steps[0].elements.back();
        EXPECT_EQ((LdCell{line.row, line.column}), cell) << point.x << ',' << point.y;
    }
}

TEST_F(PageDoc, SaysWhyAnElementCannotBePlaced)
{
    const std::tuple<char, Point, QString> cases[] = {
        {'-', At(0, -1), u"超出范围。"_s},
        {'|', {59, 23}, u"超出范围。"_s},
        {'[', At(0, 6), u"超出范围。"_s},
        {'|', {60 + 50, 23}, u"不能在第一列添加此元件。"_s},
        {'0', At(0, 0), u"此处被其它元件占用。"_s},
        {'-', At(5, 0), u"无效的段。"_s},
    };
    Load(doc, {{" a"}});
    for (const auto& [symbol, point, failure] : cases)
        EXPECT_EQ(doc.PlaceAtPoint(MakeLdElement(symbol), point), failure);
    EXPECT_EQ(Contents(doc.steps[0]), Contents({" a"}));
    EXPECT_EQ(doc.GetCurrentStep(), std::nullopt);
}

TEST_F(PageDoc, DrawsAndRubsOutHorizontalLines)
{
    Load(doc, {{"       a"}});
    doc.SelectAtPoint(At(0, -1));
    EXPECT_FALSE(doc.MoveRight(true));
    EXPECT_TRUE(doc.MoveRight(false));

    while (doc.MoveRight(true)) {
    }
    EXPECT_EQ(Contents(doc.steps[0]), Contents({" - - - a"}));
    EXPECT_THAT(Cursor(), ElementsAre(0, 0, 3));

    while (doc.MoveLeft(true)) {
    }
    EXPECT_EQ(Contents(doc.steps[0]), Contents({"       a"}));
    EXPECT_THAT(Cursor(), ElementsAre(0, 0, 0));
}

TEST_F(PageDoc, DrawsAndRubsOutVerticalLines)
{
    Load(doc, {{" a 0"}, {" b 1"}});
    doc.SelectAtPoint(At(0, 1));
    EXPECT_FALSE(doc.MoveUp(true));

    // The step grows under the cursor as far as its grid goes.
    while (doc.MoveDown(true)) {
    }
    EXPECT_THAT(Cursor(), ElementsAre(0, 19, 1));
    EXPECT_THAT(Heights(), ElementsAre(21, 1, 1));
    EXPECT_FALSE(doc.steps[0].valid);

    while (doc.MoveUp(true)) {
    }
    EXPECT_EQ(Contents(doc.steps[0]), Contents({" a 0"}));
    EXPECT_TRUE(doc.steps[0].valid);
}

TEST_F(PageDoc, CursorStaysInAStepThatShrinks)
{
    Load(doc, {{" a 0", "  | "}, {" b 1"}});
    doc.SelectAtPoint(At(1, 1));
    EXPECT_TRUE(doc.MoveDown(true));
    EXPECT_THAT(Heights(), ElementsAre(2, 1, 1));
    EXPECT_THAT(Cursor(), ElementsAre(0, 1, 1));
}

TEST_F(PageDoc, CursorCrossesBoxesAndSteps)
{
    Load(doc, {{" a ["}, {" b - 1"}});
    doc.SelectAtPoint(At(0, 2));
    EXPECT_THAT(Cursor(), ElementsAre(0, 0, 1));
    doc.MoveRight(false);
    EXPECT_THAT(Cursor(), ElementsAre(0, 0, 3));
    EXPECT_THAT(doc.GetSelection(), ElementsAre());
    doc.MoveLeft(false);
    EXPECT_THAT(Cursor(), ElementsAre(0, 0, 1));

    doc.MoveDown(false);
    doc.MoveDown(false);
    EXPECT_THAT(Cursor(), ElementsAre(1, 0, 1));
    EXPECT_THAT(doc.GetSelection(), ElementsAre(doc.steps[1].elements[1].get()));
    doc.MoveUp(false);
    EXPECT_THAT(Cursor(), ElementsAre(0, 1, 1));

    while (doc.MoveDown(false)) {
    }
    EXPECT_THAT(Cursor(), ElementsAre(2, 0, 1));
}

TEST_F(PageDoc, ScrollsTheCursorIntoViewAndHitsWhatIsShown)
{
    Load(doc, std::vector<LadderDrawing>(30, {" a 0"}));
    const LdScreenInfo& screen = doc.GetScreenInfo();
    doc.SelectAtPoint(At(0, 0));
    while (doc.MoveRight(false) || doc.MoveDown(false)) {
    }
    EXPECT_THAT(Cursor(), ElementsAre(30, 0, 11));
    EXPECT_EQ(screen.horizontal.position, 12 - 7);
    EXPECT_EQ(screen.vertical.position, 31 - 10);

    doc.SelectAtPoint(At(2, 1));
    EXPECT_THAT(Cursor(), ElementsAre(23, 0, 6));
    doc.SelectAtPoint(At(2, -1));
    EXPECT_EQ(screen.horizontal.position, 0);

    Load(doc, {});
    EXPECT_EQ(screen.vertical.position, 1);
}

TEST_F(PageDoc, InsertsAndDeletesSteps)
{
    Load(doc, {{" a 0"}, {" b 1"}});
    doc.SelectAtPoint(At(2, -1));
    doc.DeleteCurrentStep();
    EXPECT_EQ(doc.steps.size(), 3);

    doc.SelectAtPoint(At(1, 0));
    doc.InsertEmptyStep();
    EXPECT_THAT(Heights(), ElementsAre(1, 1, 2, 1));
    EXPECT_THAT(doc.GetSelection(), ElementsAre(doc.steps[2].elements[0].get()));

    doc.DeleteCurrentStep();
    EXPECT_THAT(Heights(), ElementsAre(1, 1, 1));
    EXPECT_EQ(doc.GetCurrentStep(), std::nullopt);
    EXPECT_EQ(Contents(doc.steps[0]), Contents({" a 0"}));
}

TEST_F(PageDoc, SelectionEndsWithItsStepOrItsScript)
{
    Load(doc, {{" a 0"}, {" b 1"}});
    doc.SelectAtPoint(At(0, -1));
    EXPECT_EQ(doc.GetSelection().size(), 2);

    EXPECT_NE(doc.PlaceAtPoint(MakeLdElement('2'), At(2, 0)), std::nullopt);
    EXPECT_FALSE(doc.steps[0].elements[0]->selected);

    doc.SelectAtPoint(At(1, 0));
    Load(doc, {{" c 2"}, {" d 3"}});
    EXPECT_THAT(doc.GetSelection(), ElementsAre());
    doc.DeleteSelectedElements();
    EXPECT_EQ(Contents(doc.steps[1]), Contents({" d 3"}));
}

} // namespace
} // namespace tessaro::editor
