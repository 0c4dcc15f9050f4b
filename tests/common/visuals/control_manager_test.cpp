#include "tests/common/visuals/page_fixture.h"

namespace tessaro {
namespace {

using Controls = PageFixture;

TEST_F(Controls, TheTopmostIsHitAndAHiddenOneOnlyWhenAskedFor)
{
    P_Panel& lower = Add<P_Panel>({0, 0, 100, 100});
    P_Panel& upper = Add<P_Panel>({50, 50, 100, 100});
    upper.SetShown(false);

    EXPECT_EQ(controls.HitTestElement({50, 50}, HitTest::AllElements), &upper);
    EXPECT_EQ(controls.HitTestElement({50, 50}, HitTest::ShownOnly), &lower);
    EXPECT_EQ(controls.HitTestElement({100, 50}, HitTest::AllElements), nullptr);

    controls.SendToBottom(upper);
    EXPECT_EQ(controls.HitTestElement({50, 50}, HitTest::AllElements), &lower);
    controls.BringToTop(upper);
    EXPECT_EQ(controls.HitTestElement({50, 50}, HitTest::AllElements), &upper);
}

TEST_F(Controls, EveryChangeOfANameIsSeenByTheNextLookUp)
{
    P_Label& first = Add<P_Label>();
    P_Label& second = Add<P_Label>();
    EXPECT_EQ(controls.FindByName(""), nullptr);

    EXPECT_EQ(controls.RenameElement(first, "b"), RenameResult::Done);
    EXPECT_EQ(controls.FindByName("b"), &first);
    second.info.SetName("Z");
    EXPECT_EQ(controls.CollectNames(), QStringList({"Z", "b"}));
    first.info.ClearName();
    EXPECT_EQ(controls.FindByName("b"), nullptr);

    auto removed = controls.Remove(second);
    EXPECT_EQ(controls.FindByName("Z"), nullptr);
    controls.Add(std::move(removed));
    EXPECT_EQ(controls.FindByName("Z"), &second);
    controls.Clear();
    EXPECT_EQ(controls.FindByName("Z"), nullptr);
}

TEST_F(Controls, ANameIsTakenOnlyByAnotherElement)
{
    P_Label& first = Add<P_Label>();
    P_Label& second = Add<P_Label>();
    first.info.SetName("x");

    EXPECT_EQ(controls.RenameElement(first, "x"), RenameResult::Done);
    EXPECT_EQ(controls.RenameElement(second, "x"), RenameResult::NameTaken);
    EXPECT_EQ(controls.RenameElement(second, "1x"), RenameResult::NameRefused);
    second.info.SetName("x"); // as a file can have it
    EXPECT_TRUE(controls.IsNameTaken(first, "x"));
}

} // namespace
} // namespace tessaro
