#include "common/visuals/icons.h"
#include "common/visuals/ui/canvas_widget.h"
#include "tests/common/visuals/page_fixture.h"
#include "tests/support/events.h"

#include <QScreen>

namespace tessaro {
namespace {

using Canvas = PageFixture;

TEST_F(Canvas, KeepsABackBufferWhileItsSizeIsEmpty)
{
    ASSERT_TRUE(canvas.Create({}));
    canvas.Resize({0, 7});
    EXPECT_EQ(canvas.GetSize(), (Size{0, 7}));
    EXPECT_EQ(canvas.Pixels().size(), QSize(600, 480));
}

TEST_F(Canvas, ClearsAndPresentsOnePixelMoreAndNothingWhileLost)
{
    std::vector<Rect> presented;
    canvas.SetPresenter([&](const Rect& rect) { presented.push_back(rect); });
    const Rect dirty[] = {{10, 10, 20, 20}, {30, 10, 40, 25}};

    canvas.Resize({1'000'000, 1'000'000});
    EXPECT_FALSE(canvas.IsDeviceOk());
    RedrawRects(canvas, controls, dirty);
    DrawRubberBand(canvas, controls, dirty[0], dirty[1]);

    canvas.Resize({640, 480});
    RedrawRects(canvas, controls, dirty);
    EXPECT_EQ(Bounds(kPaper, {0, 0, 25, 50}), (Rect{9, 9, 21, 21}));
    EXPECT_THAT(presented, testing::ElementsAre(Rect{9, 9, 41, 26}));
}

TEST_F(Canvas, ATintIsAddedToAPictureAndShapedByItsAlpha)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xFF10F010);
    picture.setPixel(1, 0, 0x00FFFFFF);
    picture.setPixel(2, 0, 0x80000000);
    Draw();

    DrawTextureOverColor(canvas, {5, 5, 8, 6}, Texture(picture), Color::FromRgb(0xF2, 0x20, 0));
    EXPECT_EQ(At(5, 5), 0xFFFFFF10);
    EXPECT_EQ(At(6, 5), kPaper);
    EXPECT_NEAR(qRed(At(7, 5)), (0x12 + 0xF2) / 2, 1);
}

TEST_F(Canvas, MarksStandInTheCornersOfAnElement)
{
    Draw();
    DrawInvalidIcon(canvas, {0, 10, 100, 50});
    EXPECT_EQ(Painted(), (Rect{84, 10, 100, 26}));

    Draw();
    DrawCaption(canvas, {0, 0, 100, 50}, "1.1.D5", CaptionPlace::Bottom);
    EXPECT_GE(Painted().top, 36);
    EXPECT_NEAR(Painted().right, 95, 1);

    Draw();
    DrawDashedFrame(canvas, {10, 10, 50, 50}, {0xFF0000FF}, 6);
    EXPECT_EQ(Painted(), (Rect{10, 10, 51, 51}));
    EXPECT_EQ(Bounds(0xFFFF0000, {0, 0, 22, 16}), (Rect{18, 10, 20, 11}));
}

class View : public CanvasWidget {
public:
    View(CCanvas& canvas, const ControlManager& controls)
        : CanvasWidget(canvas)
        , m_controls(controls)
    {
    }

    QRgb OnScreen(int x, int y) { return screen()->grabWindow(winId()).toImage().pixel(x, y); }

private:
    void OnPaint(const Rect& rect) override { RedrawRect(Canvas(), m_controls, rect); }

    const ControlManager& m_controls;
};

TEST_F(Canvas, AWidgetShowsWhatIsPresentedAndRedrawsWhenResized)
{
    P_Panel& panel = Add<P_Panel>();
    View view(canvas, controls);
    view.resize(100, 100);
    view.show();
    EXPECT_TRUE(WaitUntil([&] { return view.OnScreen(50, 50) == 0xFFFEFEFE; }));

    panel.info.fillColor = {0x0000FF};
    RedrawElement(canvas, controls, panel);
    EXPECT_TRUE(WaitUntil([&] { return view.OnScreen(50, 50) == 0xFFFF0000; }));

    view.resize(300, 200);
    EXPECT_TRUE(WaitUntil([&] { return view.OnScreen(250, 150) == kPaper; }));
}

} // namespace
} // namespace tessaro
