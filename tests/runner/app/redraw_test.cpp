#include "common/model/elements/records.h"
#include "common/visuals/redraw.h"
#include "tests/runner/app/running_project.h"

#include <random>

namespace tessaro::runner {
namespace {

/// The words that the elements show, each its own.
constexpr int kWords[] = {0, 4, 5, 6};

class RunnerRedraw : public RunningProject {
protected:
    int Random(int from, int to) { return std::uniform_int_distribution(from, to)(m_random); }

    Rect RandomRect()
    {
        const auto side = [&] { return Random(0, 2) == 0 ? Random(1, 8) : Random(9, 220); };
        return Rect::At({Random(-10, 600), Random(-10, 440)}, {side(), side()});
    }

    /// A page of every kind that Runner shows, thin and tiny elements and marked ones among them.
    void DraftPage()
    {
        m_page.Add<ElementInfo_Label>(RandomRect()).visual.info.text.text = u"-100"_s;
        m_page.Add<ElementInfo_Panel>(RandomRect());
        m_page.Add<ElementInfo_EditNumeric>(RandomRect(), u"@D0");
        m_page.Add<ElementInfo_EditString>(RandomRect(), u"@D10.4");
        m_page.Add<ElementInfo_ButtonMaintain>(RandomRect(), u"@D1.0");
        m_page.Add<ElementInfo_ButtonSetValue>(RandomRect(), u"@D2.0").visual.info.text.text =
            QString(30, u'W');
        m_page.Add<ElementInfo_ButtonNormOC>(RandomRect(), u"@D2.1");
        m_page.Add<ElementInfo_Picture>(RandomRect()).visual.info.mode = PictureMode::Centered;
        m_page.Add<ElementInfo_InstrBoard>(RandomRect(), u"@D4").visual.info.caption = u"温度"_s;
        m_page.Add<ElementInfo_ProgBar>(RandomRect(), u"@D5");
        m_page.Add<ElementInfo_SlideBar>(RandomRect(), u"@D6");
        m_page.Add<ElementInfo_Scale>(RandomRect()).visual.info.minimum = -100;
        m_page.Add<ElementInfo_ProgBar>({300, 200, 305, 228}); // no address: marked
        m_page.Add<ElementInfo_Label>({280, 205, 300, 225});
    }

    CCanvas& Canvas() { return m_view.Canvas(); }

    PControl& AnyElement()
    {
        const auto& all = GetControlManager().Elements();
        return *all.at(Random(0, static_cast<int>(all.size()) - 1));
    }

    /// Redraws what the element drew before the change and what it draws after.
    void Change(PControl& element, const std::function<void()>& change)
    {
        const Rect before = element.GetDrawnRect(Canvas());
        change();
        std::vector<Rect> dirty;
        NoteChange(dirty, before, element.GetDrawnRect(Canvas()));
        RedrawRects(Canvas(), GetControlManager(), dirty);
    }

    /// A new value shows at the view's next tick.
    void ChangeWord(int word, int value)
    {
        SetWord(word, value);
        m_view.RedrawChanged();
    }

    void ChangeAtRandom()
    {
        PControl& element = AnyElement();
        switch (Random(0, 4)) {
        case 0:
            Change(element, [&] {
                element.SetRect(element.GetRect().Translated(Random(-8, 8), Random(-8, 8)));
            });
            break;
        case 1:
            Change(element, [&] {
                element.SetRect(Rect::At(element.GetRect().TopLeft(), RandomRect().GetSize()));
            });
            break;
        case 2:
            Change(element, [&] { element.SetShown(!element.IsShown()); });
            break;
        case 3:
            ChangeWord(kWords[Random(0, 3)], Random(-20, 120));
            break;
        default: {
            // The pressed buttons redraw themselves.
            const auto& all = GetControlManager().Elements();
            const Rect button = all.at(Random(5, 6))->GetRect();
            const QPoint centre((button.left + button.right) / 2, (button.top + button.bottom) / 2);
            Press(centre);
            ASSERT_TRUE(ShowsNoStalePixels());
            Release(centre);
        }
        }
    }

    /// Whether the canvas holds what a redraw of the whole page would give.
    testing::AssertionResult ShowsNoStalePixels()
    {
        CCanvas whole;
        whole.Create(Canvas().GetSize());
        GetShownPage()->OnPaint(whole, Rect::At({}, whole.GetSize()));
        const QImage& shown = Canvas().Pixels();
        if (shown == whole.Pixels())
            return testing::AssertionSuccess();
        Rect stale;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != whole.Pixels().pixel(x, y))
                    stale = stale.United(Rect::At({x, y}, {1, 1}));
        return testing::AssertionFailure() << "stale pixels in " << testing::PrintToString(stale);
    }

    std::mt19937 m_random;
};

TEST_F(RunnerRedraw, RedrawingWhatEachChangeTouchedLeavesThePixelsOfAWholeRedraw)
{
    DraftPage();
    Start();
    for (int step = 0; step < 150; ++step) {
        ChangeAtRandom();
        ASSERT_TRUE(ShowsNoStalePixels()) << "step " << step;
    }
}

} // namespace
} // namespace tessaro::runner
