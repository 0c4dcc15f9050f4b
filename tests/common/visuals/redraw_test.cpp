#include "tests/common/visuals/page_fixture.h"

#include <random>

namespace tessaro {
namespace {

class Redraw : public PageFixture {
protected:
    /// One visual of every kind, and a picture in every mode.
    void AddOneOfEach()
    {
        Add<P_Panel>();
        Add<P_Label>();
        Add<P_Edit>();
        Add<P_Button>();
        Add<P_Switch>();
        Add<P_UIAlarm>();
        Add<P_ProgBar>();
        Add<P_SlideBar>();
        Add<P_Scale>();
        Add<P_InstrBoard>().info.value = 37;
        for (const auto mode :
             {PictureMode::Centered, PictureMode::Stretched, PictureMode::Tiled}) {
            P_Picture& picture = Add<P_Picture>();
            picture.info.picture = pictures.LookupPictureIndex("button_green_64.png");
            picture.info.mode = mode;
        }
        // Each with something wider than itself: it must not spill onto its neighbours.
        P_Picture& small = Add<P_Picture>({0, 0, 40, 30});
        small.info.picture = pictures.LookupPictureIndex("button_green_64.png");
        small.info.mode = PictureMode::Centered;
        Add<P_Button>().info.text.text = "一个比按钮宽得多的文字";
        Add<P_InstrBoard>({0, 0, 40, 40});
        Add<P_Scale>({0, 0, 30, 100}).info.direction = ScaleDirection::Left;

        P_Table& table = Add<P_Table>();
        table.info.AddColumn("时刻", 160);
        table.AddRow({"12:00"});
        table.dragging = true;
    }

    int Random(int below) { return static_cast<int>(m_random() % below); }

    /// Redrawing parts of the page must leave every pixel as redrawing all of it did.
    void ExpectSeamless(int rounds)
    {
        Draw();
        const QImage whole = canvas.Pixels().copy();
        for (int i = 0; i < rounds; ++i) {
            const Rect one = Rect::At({Random(600), Random(440)}, {1 + Random(99), 1 + Random(99)});
            const Rect dirty[] = {one, one.Translated(Random(20), Random(20))};
            RedrawRects(canvas, controls, dirty);
            ASSERT_TRUE(canvas.Pixels() == whole) << testing::PrintToString(one);
        }
    }

private:
    std::mt19937 m_random;
};

TEST_F(Redraw, ADirtyRectangleGivesThePixelsOfTheWholePage)
{
    AddOneOfEach();
    for (int layout = 0; layout < 8; ++layout) {
        for (const auto& visual : controls.Elements())
            visual->SetRect(
                Rect::At({Random(550) - 50, Random(400) - 50}, visual->GetRect().GetSize()));
        ExpectSeamless(150);
    }
}

TEST_F(Redraw, ElementsThatOnlyTouchTheMarginAreRestored)
{
    Add<P_Panel>({10, 10, 49, 55});
    Add<P_Panel>({60, 50, 70, 70});
    Draw();
    const QImage whole = canvas.Pixels().copy();

    RedrawRect(canvas, controls, {50, 50, 60, 60});
    EXPECT_TRUE(canvas.Pixels() == whole);
}

TEST_F(Redraw, TheRubberBandLeavesNoTrace)
{
    Add<P_Panel>();
    Draw();
    const QImage page = canvas.Pixels().copy();

    DrawRubberBand(canvas, controls, {50, 50, 300, 200}, {});
    DrawRubberBand(canvas, controls, {50, 50, 100, 90}, {50, 50, 300, 200});
    EXPECT_EQ(Bounds(0xFF888866), (Rect{49, 49, 101, 91}));
    DrawRubberBand(canvas, controls, {}, {50, 50, 100, 90});
    EXPECT_TRUE(canvas.Pixels() == page);
}

// Were the work not bounded by what can be seen, this would never end.
TEST_F(Redraw, AnyRectangleFontAndNumberOfTicksCanBeDrawn)
{
    AddOneOfEach();
    InstrBoardInfo& gauge = Add<P_InstrBoard>().info;
    ScaleInfo& scale = Add<P_Scale>().info;
    gauge.majorTicks = gauge.minorTicks = scale.majorTicks = scale.minorTicks = 65535;
    Add<P_Button>().info.text = {QString(50'000, u'W'), {0xFF000000}, fonts.GetFont(INT_MAX, true)};

    const Rect rects[] = {
        {0, 0, 1, 1},
        {0, 0, 400, 400},
        {0, 0, 2'000'000'000, 100},
        {0, 0, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, 300, 300},
        {-1'000'000'000, 0, 1'000'000'000, 2'000'000'000},
        {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1},
    };
    for (const Rect& rect : rects) {
        for (const auto& visual : controls.Elements()) {
            visual->SetRect(rect);
            visual->Draw(canvas);
        }
    }
}

TEST_F(Redraw, HugeElementsAndCrowdedTicksAreSeamlessToo)
{
    Add<P_Picture>({-3000, -3000, 4000, 4000});
    InstrBoardInfo& gauge = Add<P_InstrBoard>({-1700, 200, 2300, 4200}).info;
    ScaleInfo& scale = Add<P_Scale>({-1'000'000'000, 0, 1'000'000'000, 50}).info;
    gauge.majorTicks = gauge.minorTicks = scale.majorTicks = scale.minorTicks = 65535;
    scale.textColor = {0xFF0000FF};

    ExpectSeamless(20);
    EXPECT_EQ(Bounds(0xFFFF0000, {0, 45, 640, 46}), (Rect{0, 45, 640, 46}));
}

} // namespace
} // namespace tessaro
