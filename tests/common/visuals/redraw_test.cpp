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
    int Random(int from, int to) { return from + Random(to - from + 1); }
    bool Chance(int percent) { return Random(100) < percent; }
    template <typename Value>
    Value Pick(std::initializer_list<Value> values)
    {
        return values.begin()[Random(static_cast<int>(values.size()))];
    }

    /// Tiny, thin, ordinary and now and then absurd.
    Size RandomSize()
    {
        const auto side = [&] {
            return Pick({Random(1, 6), Random(7, 40), Random(40, 260), Random(1, 3000)});
        };
        return Chance(3) ? Size{Pick({2'000'000'000, 70'000}), side()} : Size{side(), side()};
    }

    Rect RandomRect() { return Rect::At({Random(-60, 660), Random(-60, 500)}, RandomSize()); }

    QString RandomText()
    {
        return Pick<QString>(
            {u""_s, u"开"_s, u"-100"_s, u"温度 12.5 ℃"_s, QString(60, u'W'), QString(3000, u'8')});
    }

    TextStyle RandomStyle()
    {
        return {RandomText(),
                {0xFF000000U | static_cast<std::uint32_t>(m_random())},
                Pick({0, fonts.GetFont(16, true), fonts.GetFont(5, false)}),
                Pick({TextAlign::Left, TextAlign::Center, TextAlign::Right})};
    }

    int RandomPicture() { return Pick({kNoPicture, kUnknownPicture, 77, m_small, m_large}); }

    std::int16_t RandomValue() { return static_cast<std::int16_t>(Random(-150, 150)); }

    /// Everything a kind shows, from its values to its texts and pictures.
    void RandomizeLooks(PControl& control)
    {
        if (auto* label = dynamic_cast<P_Label*>(&control)) {
            label->info.text = RandomStyle();
        } else if (auto* edit = dynamic_cast<P_Edit*>(&control)) {
            edit->info.text = RandomStyle();
        } else if (auto* button = dynamic_cast<P_Button*>(&control)) {
            button->info.text = RandomStyle();
            button->info.picture = RandomPicture();
            button->info.pictureStyle = static_cast<ButtonPictureStyle>(Random(0, 2));
            button->pressed = Chance(50);
        } else if (auto* toggle = dynamic_cast<P_Switch*>(&control)) {
            toggle->info.state = Chance(50);
            toggle->info.onText = RandomStyle();
            toggle->knobPosition = Pick({0, 10, 55, 90, 100});
        } else if (auto* picture = dynamic_cast<P_Picture*>(&control)) {
            picture->info.picture = RandomPicture();
            picture->info.mode = static_cast<PictureMode>(Random(0, 3));
        } else if (auto* table = dynamic_cast<P_Table*>(&control)) {
            table->info.ClearColumns();
            for (int i = Random(0, 3); i > 0; --i)
                table->info.AddColumn(RandomText(), Random(-20, 300));
            table->ClearRows();
            for (int i = Random(0, 12); i > 0; --i)
                table->AddRow({RandomText(), RandomText()});
            table->ScrollBy(Random(0, 200));
            table->dragging = Chance(50);
        } else if (auto* gauge = dynamic_cast<P_InstrBoard*>(&control)) {
            InstrBoardInfo& info = gauge->info;
            info.value = RandomValue();
            info.minimum = Pick<std::int16_t>({0, -100});
            info.majorTicks = static_cast<std::uint16_t>(Pick({0, 1, 3, 11, 65535}));
            info.minorTicks = static_cast<std::uint16_t>(Pick({0, 1, 4}));
            info.startAngle = static_cast<std::uint16_t>(Pick({225, 180, 90}));
            info.caption = RandomText();
        } else if (auto* progress = dynamic_cast<P_ProgBar*>(&control)) {
            RandomizeBar(progress->info);
        } else if (auto* slide = dynamic_cast<P_SlideBar*>(&control)) {
            RandomizeBar(slide->info);
        } else if (auto* scale = dynamic_cast<P_Scale*>(&control)) {
            ScaleInfo& info = scale->info;
            info.direction = static_cast<ScaleDirection>(Pick({0, 1, 2, 3, 9}));
            info.minimum = Pick<std::int16_t>({0, -100, -32768});
            info.majorTicks = static_cast<std::uint16_t>(Pick({1, 2, 5, 11}));
            info.minorTicks = static_cast<std::uint16_t>(Pick({0, 2}));
        }
    }

    void RandomizeBar(BarProperties& bar)
    {
        bar.direction = static_cast<BarDirection>(Pick({0, 1, 4}));
        bar.minimum = Pick<std::int16_t>({0, -100, 100});
        bar.value = RandomValue();
    }

    /// Any kind, anywhere, in any state.
    PControl& AddRandomVisual()
    {
        PControl* added = nullptr;
        switch (Random(12)) {
        case 0:
            added = &Add<P_Label>();
            break;
        case 1:
            added = &Add<P_Panel>();
            break;
        case 2:
            added = &Add<P_Edit>();
            break;
        case 3:
            added = &Add<P_Button>();
            break;
        case 4:
            added = &Add<P_Switch>();
            break;
        case 5:
            added = &Add<P_Picture>();
            break;
        case 6:
            added = &Add<P_UIAlarm>();
            break;
        case 7:
            added = &Add<P_Table>();
            break;
        case 8:
            added = &Add<P_InstrBoard>();
            break;
        case 9:
            added = &Add<P_ProgBar>();
            break;
        case 10:
            added = &Add<P_SlideBar>();
            break;
        default:
            added = &Add<P_Scale>();
        }
        added->SetRect(RandomRect());
        RandomizeLooks(*added);
        return *added;
    }

    /// Moves, resizes, restyles, hides, shows or raises one of the page's elements.
    void ChangeAtRandom(PControl& control)
    {
        switch (Random(5)) {
        case 0:
            control.SetRect(control.GetRect().Translated(Random(-9, 9), Random(-9, 9)));
            break;
        case 1:
            control.SetRect(Rect::At(control.GetRect().TopLeft(), RandomSize()));
            break;
        case 2:
            RandomizeLooks(control);
            break;
        case 3:
            control.SetShown(!control.IsShown());
            break;
        default:
            controls.BringToTop(control);
        }
    }

    /// The pixels that differ from those of a whole page drawn afresh.
    int CountStalePixels()
    {
        if (m_fresh.GetSize() != canvas.GetSize())
            m_fresh.Create(canvas.GetSize());
        m_fresh.SetColor(Color::FromRgb(0x12, 0x34, 0x56));
        RedrawAll(m_fresh, controls);
        const QImage& fresh = m_fresh.Pixels();
        const QImage& kept = canvas.Pixels();
        if (kept == fresh)
            return 0;
        int stale = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                stale += kept.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
        return stale;
    }

    /// Painted(), a row at a time.
    Rect PaintedQuickly() const
    {
        const QImage& image = canvas.Pixels();
        Rect painted;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const auto* end = row + image.width();
            const auto* first = std::find_if(row, end, [](QRgb pixel) { return pixel != kPaper; });
            if (first == end)
                continue;
            const auto last =
                std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                             [](QRgb pixel) { return pixel != kPaper; });
            painted = painted.United(
                {static_cast<int>(first - row), y, static_cast<int>(last.base() - row), y + 1});
        }
        return painted;
    }

    int m_small = Import("small.png", {20, 12});
    int m_large = Import("large.png", {300, 90});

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
    CCanvas m_fresh{fonts, pictures};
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

TEST_F(Redraw, EveryPixelAVisualDrawsLiesInItsDrawnRectangle)
{
    for (int round = 0; round < 600; ++round) {
        controls.Clear();
        PControl& visual = AddRandomVisual();
        visual.SetRect(Rect::At({Random(200, 440), Random(150, 330)}, visual.GetRect().GetSize()));
        Draw();
        const Rect drawn = visual.GetDrawnRect(canvas);
        const Rect painted = PaintedQuickly();
        ASSERT_EQ(painted.United(drawn), drawn)
            << "kind " << visual.GetKind() << " at " << testing::PrintToString(visual.GetRect());
    }
}

// As the editor and Runner change a page: what each change touched is redrawn, and nothing else.
TEST_F(Redraw, RedrawingWhatAChangeTouchedGivesThePixelsOfAWholeRedraw)
{
    for (int page = 0; page < 6; ++page) {
        controls.Clear();
        for (int i = 0; i < 40; ++i)
            AddRandomVisual();
        Draw();
        for (int step = 0; step < 120; ++step) {
            PControl& control = *controls.Elements()[Random(40)];
            const Rect before = control.GetDrawnRect(canvas);
            ChangeAtRandom(control);
            std::vector<Rect> dirty;
            NoteChange(dirty, before, control.GetDrawnRect(canvas));
            RedrawRects(canvas, controls, dirty);
            ASSERT_EQ(CountStalePixels(), 0)
                << "page " << page << " step " << step << ", kind " << control.GetKind() << " at "
                << testing::PrintToString(control.GetRect());
        }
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
