#include "tests/common/visuals/page_fixture.h"

namespace tessaro {
namespace {

using testing::Ne;
using testing::Truly;
using Drawing = PageFixture;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr Color kRedInk{0xFF0000FF};

constexpr QRgb Grey(int level)
{
    return qRgb(level, level, level);
}

bool IsReddish(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 60;
}

class DrawingTexts : public PageFixture {
protected:
    /// Where the text leaves red ink when drawn with room to spare.
    Rect InkOf(const QString& text)
    {
        P_Label& label = Add<P_Label>({20, 400, 620, 440});
        label.info.text = {text, kRedInk};
        Draw();
        const Rect ink = Bounds(Truly(IsReddish));
        controls.Remove(label);
        return ink;
    }
};

/// Compares sizes, which is what a cut changes.
MATCHER_P(InkAsLargeAs, whole, "")
{
    return std::abs(arg.Width() - whole.Width()) <= 1
        && std::abs(arg.Height() - whole.Height()) <= 1;
}

TEST_F(Drawing, ALabelIsOnlyItsTextAlignedAndCutToItsRectangle)
{
    P_Label& label = Add<P_Label>({100, 100, 200, 160});
    for (const auto& [align, centre] : {std::pair(TextAlign::Left, 112),
                                        {TextAlign::Center, 150},
                                        {TextAlign::Right, 188},
                                        {TextAlign{7}, 112}}) {
        label.info.text.align = align;
        Draw();
        EXPECT_NEAR((Painted().left + Painted().right) / 2, centre, 1);
        EXPECT_NEAR((Painted().top + Painted().bottom) / 2, 130, 2);
    }

    label.info.text = {"国国", kRedInk, fonts.GetFont(100, true), TextAlign::Center};
    Draw();
    EXPECT_EQ(Painted(), label.GetRect());

    for (const TextStyle& unseen : {TextStyle{"a", {0x00FFFFFF}}, TextStyle{"a", kRedInk, 99}}) {
        label.info.text = unseen;
        Draw();
        EXPECT_EQ(Painted(), Rect());
    }
}

// However long a text, the part that shows is the part that its alignment brings into view.
TEST_F(Drawing, ALongTextIsAlignedOnItsWholeLengthBeforeItIsCut)
{
    const auto padded = [](int count, const QString& middle, int after) {
        return QString(count, u'8') + middle + QString(after, u'8');
    };
    const struct {
        TextAlign align;
        QString text;
        QString seen; ///< as short as can be, and showing the same
    } cases[] = {
        {TextAlign::Right, padded(3000, u"-12.5"_s, 0), padded(60, u"-12.5"_s, 0)},
        {TextAlign::Center, padded(2999, u"温度"_s, 2999), padded(59, u"温度"_s, 59)},
        {TextAlign::Left, padded(0, u"-12.5"_s, 3000), padded(0, u"-12.5"_s, 60)},
    };
    P_Label& label = Add<P_Label>({100, 100, 400, 130});
    for (const auto& row : cases) {
        label.info.text = {row.seen, kRedInk, 0, row.align};
        Draw();
        const QImage expected = canvas.Pixels().copy();
        label.info.text.text = row.text;
        Draw();
        EXPECT_TRUE(canvas.Pixels() == expected) << static_cast<int>(row.align);
    }
    EXPECT_NEAR(fonts.Measure(0, padded(3000, {}, 0)).width,
                50 * fonts.Measure(0, padded(60, {}, 0)).width, 50);
}

TEST_F(Drawing, AnEditIsAnOpaqueBoxWithCutCornersAndAnInsetText)
{
    P_Edit& edit = Add<P_Edit>();
    Draw();
    EXPECT_EQ(Painted(), (Rect{0, 0, 81, 27}));
    for (const Point border : {Point{2, 0}, {78, 0}, {79, 1}, {80, 2}, {40, 26}, {1, 25}})
        EXPECT_EQ(At(border.x, border.y), 0xFFABADB3) << border.x << ", " << border.y;
    EXPECT_EQ(At(1, 0), kPaper);
    EXPECT_EQ(At(80, 25), kPaper);
    EXPECT_NEAR(Bounds(Ne(kWhite), {1, 2, 80, 25}).left, 4, 1);

    edit.SetShown(false);
    canvas.ClearRect(edit.GetRect());
    edit.Draw(canvas);
    EXPECT_EQ(Painted(), Rect());
}

TEST_F(Drawing, AButtonIsRaisedUntilPressedWhenItsContentSinks)
{
    P_Button& button = Add<P_Button>();
    button.info.picture = Import("a.png", {12, 12});
    button.info.text.color = {0xFFFF0000};
    const auto text = [&] { return Bounds(Truly([](QRgb c) { return qBlue(c) > qRed(c) + 90; })); };
    Draw();
    EXPECT_EQ(At(10, 0), Grey(0xE0 - 51));
    EXPECT_EQ(At(1, 13), Grey(0xE0 + 8));
    EXPECT_EQ(At(10, 13), Grey(0xE0));
    EXPECT_EQ(At(79, 13), Grey(0xE0 - 8));
    EXPECT_EQ(Bounds(kRed), (Rect{20, 7, 32, 19})); // 12 + 4 + 24 pixels, centred in 80
    const Rect raised = text();
    EXPECT_NEAR(raised.left, 36, 1);

    button.pressed = true;
    Draw();
    EXPECT_EQ(At(10, 13), Grey(0xE0 + 16));
    EXPECT_EQ(Bounds(kRed), (Rect{21, 8, 33, 20}));
    EXPECT_EQ(text(), raised.Translated(1, 1));

    button.info.pictureStyle = ButtonPictureStyle::Fill;
    Draw();
    EXPECT_EQ(Bounds(kRed), button.GetRect()); // over the outline on the left and at the top

    // A text wider than the button stays centred on it, and overhangs both edges alike.
    button.SetRect({300, 0, 380, 26});
    button.pressed = false;
    button.info.picture = kNoPicture;
    button.info.pictureStyle = ButtonPictureStyle::BesideText;
    button.info.text.text = QString(40, u'W');
    Draw();
    const Rect wide = text();
    EXPECT_LT(wide.left, 300 - 100);
    EXPECT_NEAR(300 - wide.left + 4, wide.right - 380, 1); // the gap for a picture is on the left
    EXPECT_TRUE(button.GetDrawnRect(canvas).Intersected(wide) == wide);
}

TEST_F(Drawing, ASwitchShowsItsKnobAtOneEndAndItsTextBesideIt)
{
    P_Switch& toggle = Add<P_Switch>();
    toggle.info.onText.color = toggle.info.offText.color = kRedInk;
    toggle.info.knobOutlineColor = {0x00FF00};
    Draw();
    EXPECT_EQ(Bounds(kGreen), (Rect{0, 0, 29, 29}));
    EXPECT_EQ(At(40, 0), Grey(0x86));
    EXPECT_EQ(At(66, 14), Grey(0xC6 + 4));
    EXPECT_EQ(At(72, 1), kPaper);
    EXPECT_NEAR(Bounds(Truly(IsReddish)).left, 42, 2);

    toggle.info.state = true;
    toggle.knobPosition = 90;
    Draw();
    EXPECT_EQ(Bounds(kGreen).left, 41);
    EXPECT_EQ(Bounds(Truly(IsReddish)), Rect());

    toggle.knobPosition = P_Switch::kKnobRight;
    Draw();
    EXPECT_EQ(Bounds(kGreen).left, 46);
    EXPECT_EQ(At(8, 14), qRgb(0xBE + 4, 0xE0 + 4, 0x8D + 4));
    EXPECT_NEAR(Bounds(Truly(IsReddish)).left, 21, 2);
}

TEST_F(Drawing, APictureIsCentredStretchedOrTiled)
{
    P_Picture& picture = Add<P_Picture>({101, 103, 229, 231});
    const int small = Import("small.png", {64, 32});
    const int large = Import("large.png", {200, 200});
    const struct {
        int picture;
        PictureMode mode;
        Rect painted;
    } cases[] = {
        {small, PictureMode::Centered, {32, 48, 96, 80}},
        {large, PictureMode::Centered, {-36, -36, 164, 164}},
        {small, PictureMode::Stretched, {0, 0, 128, 128}},
        {99, PictureMode::Stretched, {0, 0, 128, 128}},
        {kNoPicture, PictureMode::Stretched, {-101, -103, -101, -103}},
        {small, PictureMode::Tiled, {0, 0, 128, 128}},
    };
    for (const auto& row : cases) {
        picture.info.picture = row.picture;
        picture.info.mode = row.mode;
        Draw();
        EXPECT_EQ(Painted().Translated(-101, -103), row.painted);
    }
    EXPECT_EQ(Bounds(kGreen, Rect::At({101 + 64, 103 + 32}, {64, 32})),
              Rect::At({101 + 64, 103 + 32}, {32, 16}));

    // Centred at (-36, -36) of the element, and overhanging it on every side.
    picture.info.picture = large;
    picture.info.mode = PictureMode::Centered;
    Draw();
    EXPECT_EQ(Bounds(kGreen), (Rect{101 - 36, 103 - 36, 101 + 64, 103 + 64}));
    EXPECT_EQ(picture.GetDrawnRect(canvas), (Rect{101 - 36, 103 - 36, 101 + 164, 103 + 164}));
}

TEST_F(Drawing, ATableDrawsTheCellsItHasWhereTheyAreScrolledTo)
{
    P_Table& table = Add<P_Table>();
    Draw();
    EXPECT_EQ(Bounds(kWhite), (Rect{1, 1, 399, 27}));
    EXPECT_EQ(Bounds(Grey(0x66)), Rect());

    table.info.itemTextColor = kRedInk;
    table.info.AddColumn("", 160);
    table.info.AddColumn("", 400);
    for (int i = 0; i < 10; ++i)
        table.AddRow({"国"});
    table.ScrollBy(40);
    table.dragging = true;
    Draw();
    EXPECT_EQ(Painted(), (Rect{0, 0, 400, 201}));
    EXPECT_EQ(Bounds(Grey(0x66), {100, 29, 101, 60}), (Rect{100, 44, 101, 45}));
    EXPECT_EQ(Bounds(Grey(0x66), {1, 30, 400, 31}), (Rect{160, 30, 161, 31}));
    const Rect texts = Bounds(Truly(IsReddish));
    EXPECT_NEAR(texts.top, 44 + 8, 2);
    EXPECT_NEAR(texts.right, 4 + 12, 1);
    // 172 of 280 pixels are in view, from the 40th on.
    EXPECT_EQ(Bounds(0xFF9FA2A9), (Rect{395, 28 + 24, 400, 28 + 24 + 106}));
}

TEST_F(Drawing, TheAlarmLampIsADiscAtTheLeftThatPalesOutwards)
{
    Add<P_UIAlarm>({0, 0, 200, 100});
    Draw();
    EXPECT_EQ(Bounds(0xFFFF6666), (Rect{0, 0, 101, 101}));
    EXPECT_EQ(At(50, 50), Grey(0));
    EXPECT_GT(qRed(At(95, 50)), 180);
}

TEST_F(Drawing, AGaugesNeedlePointsAtItsValue)
{
    P_InstrBoard& gauge = Add<P_InstrBoard>();
    const struct {
        std::int16_t value;
        Point tip;
    } cases[] = {{0, {43, 157}}, {50, {100, 20}}, {100, {157, 157}}, {-1, {180, 100}}};
    for (const auto& row : cases) {
        gauge.info.value = row.value;
        Draw();
        EXPECT_TRUE(IsReddish(At(row.tip.x, row.tip.y))) << row.value;
    }
    EXPECT_EQ(Painted(), gauge.GetRect());
}

TEST_F(Drawing, AGaugeHasTicksOnlyWithTwoOrMoreMajorOnes)
{
    P_InstrBoard& gauge = Add<P_InstrBoard>();
    gauge.info.textColor = {0xFF00FF00};
    gauge.info.majorTicks = 3;
    gauge.info.minorTicks = 2;
    const auto ink = Truly([](QRgb c) { return qGreen(c) > qRed(c) + 50; });
    Draw();
    EXPECT_EQ(Bounds(ink, {90, 0, 110, 19}), (Rect{99, 7, 101, 18})); // radius 92 to 83
    EXPECT_EQ(Bounds(ink, {0, 90, 30, 110}).left, 7);                 // a minor one, at 9 o'clock
    EXPECT_EQ(Bounds(ink, {0, 90, 30, 110}).right, 15);

    gauge.info.majorTicks = 1;
    Draw();
    EXPECT_EQ(Bounds(ink), Rect());
}

TEST_F(Drawing, AProgressBarFillsFromOneEndWhileItsValueIsInRange)
{
    P_ProgBar& bar = Add<P_ProgBar>();
    const struct {
        BarDirection direction;
        std::int16_t value;
        Rect fill;
    } cases[] = {
        {BarDirection::Right, 100, {1, 1, 74, 28}},
        {BarDirection::Right, 30, {1, 1, 22, 28}},
        {BarDirection::Up, 30, {1, 19, 74, 28}},
        {BarDirection::Right, 0, {}},
        {BarDirection::Right, 101, {}},
        {BarDirection{2}, 30, {}},
    };
    for (const auto& row : cases) {
        bar.info.direction = row.direction;
        bar.info.value = row.value;
        Draw();
        EXPECT_EQ(Bounds(0xFF33F523), row.fill);
    }
    EXPECT_EQ(Bounds(Grey(0xFE - 64)), (Rect{0, 0, 75, 29}));
}

TEST_F(Drawing, ASlideBarsThumbTravelsBetweenItsEnds)
{
    P_SlideBar& bar = Add<P_SlideBar>();
    Draw();
    EXPECT_EQ(Painted(), (Rect{9, 5, 65, 23}));
    EXPECT_EQ(bar.ThumbRect(), (Rect{16, 5, 34, 23}));
    EXPECT_EQ(At(10, 12), Grey(0xA0 - 68));
    EXPECT_EQ(At(60, 15), Grey(0xA0));

    bar.SetRect({0, 0, 28, 118});
    bar.info.direction = BarDirection::Up;
    Draw();
    EXPECT_EQ(bar.ThumbRect(), (Rect{5, 70, 23, 88}));
    EXPECT_EQ(At(12, 108), Grey(0xA0 - 68));
    EXPECT_EQ(At(15, 9), Grey(0xA0));
}

TEST_F(Drawing, AScaleHasItsTicksAlongOneEdge)
{
    P_Scale& scale = Add<P_Scale>();
    const auto columnsInRow = [&](int y) {
        std::vector<int> columns;
        for (int x = 0; x < 240; ++x)
            if (At(x, y) != kPaper)
                columns.push_back(x);
        return columns;
    };
    Draw();
    EXPECT_THAT(columnsInRow(18),
                testing::ElementsAre(10, 11, 62, 63, 115, 116, 167, 168, 220, 221));
    EXPECT_EQ(columnsInRow(22).size(), 10U + 8U);
    const Rect zero = Bounds(Ne(kPaper), {0, 0, 40, 18});
    EXPECT_NEAR(zero.left + zero.right, 2 * 10 + 1, 2); // centred on its tick

    scale.SetRect({0, 0, 100, 100});
    for (const auto& [direction, ticks] : {std::pair(ScaleDirection::Left, Rect{90, 10, 100, 92}),
                                           {ScaleDirection::Right, {0, 10, 10, 92}},
                                           {ScaleDirection::Down, {10, 0, 92, 10}}}) {
        scale.info.direction = direction;
        scale.info.textColor = {0x0000FF}; // no alpha, no labels
        Draw();
        EXPECT_EQ(Painted(), ticks);
    }

    scale.SetRect({0, 0, 230, 19});
    Draw();
    EXPECT_EQ(Painted(), Rect());
}

// Each label is drawn in its box, whether or not the box lies inside the scale.
TEST_F(DrawingTexts, EveryLabelOfANarrowOrALowScaleIsWhole)
{
    const QString labels[] = {u"-100"_s, u"0"_s, u"100"_s};
    const struct {
        ScaleDirection direction;
        Rect rect;
        Rect boxes[3];
    } cases[] = {
        {ScaleDirection::Left,
         {300, 100, 330, 200},
         {{260, 180, 320, 200}, {260, 140, 320, 160}, {260, 100, 320, 120}}},
        {ScaleDirection::Right,
         {300, 100, 330, 200},
         {{310, 180, 370, 200}, {310, 140, 370, 160}, {310, 100, 370, 120}}},
        {ScaleDirection::Up,
         {300, 100, 500, 120},
         {{280, 90, 340, 110}, {370, 90, 430, 110}, {460, 90, 520, 110}}},
        {ScaleDirection::Down,
         {300, 100, 500, 120},
         {{280, 110, 340, 130}, {370, 110, 430, 130}, {460, 110, 520, 130}}},
    };
    Rect inks[3];
    for (int i = 0; i < 3; ++i)
        inks[i] = InkOf(labels[i]);

    P_Scale& scale = Add<P_Scale>();
    scale.info.textColor = kRedInk;
    scale.info.minimum = -100;
    scale.info.majorTicks = 3;
    scale.info.minorTicks = 0;
    for (const auto& row : cases) {
        scale.info.direction = row.direction;
        scale.SetRect(row.rect);
        Draw();
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(Bounds(Truly(IsReddish), row.boxes[i]), InkAsLargeAs(inks[i]))
                << static_cast<int>(row.direction) << ": " << labels[i].toStdString();
    }
}

TEST_F(DrawingTexts, ASmallGaugesCaptionAndAxleCapReachOutOfIt)
{
    const Rect whole = InkOf(u"温度"_s);
    P_InstrBoard& gauge = Add<P_InstrBoard>({300, 300, 360, 360});
    gauge.info.majorTicks = 1;
    gauge.info.textColor = kRedInk;
    gauge.info.caption = u"温度"_s;
    Draw();
    const Rect caption = Bounds(Truly(IsReddish), {316, 351, 344, 381});
    EXPECT_THAT(caption, InkAsLargeAs(whole));
    EXPECT_GT(caption.bottom, 360);

    // Centred on a gauge smaller than itself.
    gauge.info.caption.clear();
    gauge.SetRect({300, 300, 320, 320});
    Draw();
    const Rect cap = Painted();
    EXPECT_LT(cap.left, 300);
    EXPECT_LT(cap.top, 300);
    EXPECT_NEAR(cap.left + cap.right, 2 * 310, 1);
    EXPECT_GT(cap.bottom, 320);
}

} // namespace
} // namespace tessaro
