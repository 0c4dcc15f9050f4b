#include "tests/common/visuals/page_fixture.h"

namespace tessaro {
namespace {

TEST(ElementNames, StartWithALetterAndARefusedOneChangesNothing)
{
    LabelInfo info;
    for (const QString name : {"", "a", "泵_Motor2"}) {
        EXPECT_TRUE(info.SetName(name));
        EXPECT_EQ(info.GetName(), name);
    }
    for (const QString name : {"1a", "_a", "a-b", "a b", "泵。"})
        EXPECT_FALSE(info.SetName(name)) << name.toStdString();
    EXPECT_EQ(info.GetName(), "泵_Motor2");
}

TEST(Records, ACloneIsShownInTheSamePlaceWithoutTheName)
{
    P_Label label;
    label.SetRect({1, 2, 30, 40});
    label.SetShown(false);
    label.info.text = {"x", {0xFF010203}, 3, TextAlign::Right};
    label.info.SetName("a");

    const auto copy = label.CloneVisual();
    EXPECT_TRUE(copy->IsShown());
    EXPECT_EQ(copy->GetRect(), label.GetRect());
    EXPECT_EQ(copy->info.text, label.info.text);
    EXPECT_EQ(GetElementName(*copy), "");
}

TEST(Records, AssignKeepsThePositionAndTheNameAndIgnoresOtherClasses)
{
    SlideBarInfo source;
    source.rect = {10, 10, 60, 40};
    source.maximum = 7;
    source.SetName("source");
    SlideBarInfo target;
    target.rect = {100, 200, 120, 220};
    target.SetName("target");

    target.Assign(source);
    target.Assign(ProgBarInfo());
    EXPECT_EQ(target.rect, (Rect{100, 200, 150, 230}));
    EXPECT_EQ(target.maximum, 7);
    EXPECT_EQ(target.GetName(), "target");
}

TEST(Records, AButtonKeepsItsOwnWording)
{
    P_Button button;
    button.info.text = {"启动", {0xFF0000FF}};
    button.pressed = true;

    const auto copy = button.CloneVisual();
    EXPECT_EQ(copy->info.text, (TextStyle{"按钮", {0xFF0000FF}}));
    EXPECT_FALSE(copy->pressed);
    EXPECT_EQ(static_cast<ButtonInfo&>(*button.info.Clone()).text.text, "");
}

TEST(Records, AGaugeKeepsItsTextColourAndValue)
{
    InstrBoardInfo source;
    source.textColor = source.backColor = {1};
    source.value = 5;
    InstrBoardInfo target;
    target.value = 9;

    target.Assign(source);
    EXPECT_EQ(target.backColor, Color{1});
    EXPECT_EQ(target.textColor, Color{0xFFFFFFFF});
    EXPECT_EQ(target.value, 9);
}

TEST(Records, ATablePassesOnItsBackgroundButNoContent)
{
    P_Table table;
    table.info.backColor = table.info.headBackColor = {1};
    table.info.AddColumn("a", 10);

    const auto copy = table.CloneVisual();
    EXPECT_EQ(copy->info.backColor, Color{1});
    EXPECT_EQ(copy->info.headBackColor, Color{0xFFFFFFFF});
    EXPECT_TRUE(copy->info.columns.empty());
}

TEST(Records, TheAlarmLampClonesItsNameAndIsNotAssignedTo)
{
    P_UIAlarm lamp;
    lamp.SetRect({1, 1, 5, 5});
    lamp.info.SetName("lamp");
    lamp.GetInfo().Assign(UIAlarmInfo());

    const auto copy = lamp.Clone();
    EXPECT_EQ(GetElementName(*copy), "lamp");
    EXPECT_EQ(copy->GetRect(), (Rect{1, 1, 5, 5}));
}

TEST(Records, LabelsRunFromTheMinimumToTheMaximum)
{
    InstrBoardInfo gauge;
    gauge.maximum = 15;
    EXPECT_EQ(gauge.LabelValue(4), 6);
    EXPECT_EQ(gauge.LabelValue(10), 15);

    ScaleInfo scale;
    EXPECT_EQ(scale.LabelValue(3), 75);

    gauge.minimum = scale.minimum = -32768;
    gauge.maximum = scale.maximum = 32767;
    gauge.majorTicks = scale.majorTicks = 65535;
    EXPECT_EQ(gauge.LabelValue(65534), 32767);
    EXPECT_EQ(scale.LabelValue(65534), 32767);
}

TEST(Records, ATableScrollsNoFurtherThanItsRows)
{
    P_Table table;
    table.SetRect({0, 0, 400, 100});
    for (int i = 0; i < 10; ++i)
        table.AddRow({"a"});

    table.ScrollBy(INT_MAX);
    EXPECT_EQ(table.GetScrollPosition(), 280 - 72);
    table.SetRect({0, 0, 400, 200});
    EXPECT_EQ(table.GetScrollPosition(), 280 - 172);
    table.ScrollBy(-500);
    EXPECT_EQ(table.GetScrollPosition(), 0);
}

} // namespace
} // namespace tessaro
