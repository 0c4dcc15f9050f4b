#include "common/visuals/redraw.h"

#include "common/visuals/kinds/bars.h"
#include "common/visuals/kinds/button.h"
#include "common/visuals/kinds/gauge.h"
#include "common/visuals/kinds/picture.h"
#include "common/visuals/kinds/plain.h"
#include "common/visuals/kinds/scale.h"
#include "common/visuals/kinds/switch.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tessaro {
namespace {

constexpr Size kScreen{1920, 1080};
constexpr int kPageful = 500;

// 20 columns by 25 rows. Further pagefuls lie on top of the first.
Point Cell(int index)
{
    return {index % 20 * 86, index % kPageful / 20 * 35};
}

QString Reading(int index)
{
    return QString::number(index * 37 % 32768);
}

class Page {
public:
    Page() { m_canvas.Create(kScreen); }

    template <typename Kind>
    typename Kind::Info& Add(Point corner)
    {
        auto& visual = static_cast<Kind&>(m_controls.Add(std::make_unique<Kind>()));
        visual.SetRect(Rect::At(corner, visual.GetRect().GetSize()));
        return visual.info;
    }

    void AddEdits(int count)
    {
        for (int i = 0; i < count; ++i)
            Add<P_Edit>(Cell(i)).text.text = Reading(i);
    }

    /// Of every 25, one gauge and three each of eight other kinds.
    void AddMixed(int count)
    {
        for (int i = 0; i < count; ++i) {
            const Point cell = Cell(i);
            switch (i % 25 == 24 ? -1 : i % 25 % 8) {
            case 0:
                Add<P_Edit>(cell).text.text = Reading(i);
                break;
            case 1:
                Add<P_Label>(cell);
                break;
            case 2:
                Add<P_Button>(cell);
                break;
            case 3:
                Add<P_Switch>(cell);
                break;
            case 4:
                Add<P_ProgBar>(cell);
                break;
            case 5:
                Add<P_SlideBar>(cell);
                break;
            case 6:
                Add<P_Scale>(cell);
                break;
            case 7:
                Add<P_Picture>(cell) = Lamp(cell);
                break;
            default:
                Add<P_InstrBoard>(cell).value = static_cast<std::int16_t>(i % 100);
            }
        }
    }

    void operator()() { RedrawAll(m_canvas, m_controls); }

private:
    PictureInfo Lamp(Point corner)
    {
        PictureInfo lamp;
        lamp.rect = Rect::At(corner, {32, 32});
        lamp.picture = m_canvas.Pictures().LookupPictureIndex("button_green_64.png");
        return lamp;
    }

    CCanvas m_canvas;
    ControlManager m_controls;
};

/// The boxes and texts of 500 edits, drawn with nothing but QPainter.
class PlainLoop {
public:
    PlainLoop()
    {
        for (int i = 0; i < kPageful; ++i)
            m_texts.append(Reading(i));
    }

    void operator()()
    {
        QPainter painter(&m_image);
        painter.setFont(*GetFontsManager().Find(0));
        painter.fillRect(m_image.rect(), Qt::white);
        for (int i = 0; i < kPageful; ++i) {
            const QRect box(Cell(i).x, Cell(i).y, 80, 26);
            painter.fillRect(box, Qt::white);
            painter.setPen(Qt::gray);
            painter.drawRect(box);
            painter.setPen(Qt::black);
            painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignVCenter, m_texts[i]);
        }
    }

private:
    QImage m_image{kScreen.width, kScreen.height, QImage::Format_RGB32};
    QStringList m_texts;
};

/// Runs both by turns, so that a busy machine slows them alike, and reports their medians.
void Compare(benchmark::State& state, const std::function<void()>& subject,
             const std::function<void()>& reference)
{
    const auto time = [](const std::function<void()>& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };

    std::vector<double> own;
    std::vector<double> others;
    for ([[maybe_unused]] auto iteration : state) {
        own.push_back(time(subject));
        others.push_back(time(reference));
    }
    state.counters["frame_ms"] = median(own);
    state.counters["reference_ms"] = median(others);
    state.counters["ratio"] = median(own) / median(others);
}

void Edits500AgainstPlainLoop(benchmark::State& state)
{
    Page page;
    page.AddEdits(kPageful);
    Compare(state, std::ref(page), PlainLoop());
}

void Mixed500AgainstPlainLoop(benchmark::State& state)
{
    Page page;
    page.AddMixed(kPageful);
    Compare(state, std::ref(page), PlainLoop());
}

void Mixed5000AgainstMixed500(benchmark::State& state)
{
    Page large;
    large.AddMixed(10 * kPageful);
    Page small;
    small.AddMixed(kPageful);
    Compare(state, std::ref(large), std::ref(small));
}

/// A gauge and a scale of the given width, each with 65535 by 65535 ticks.
void AbsurdTicksAgainstPlainLoop(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range());
    const Rect rect = Rect::At({(kScreen.width - size) / 2, 0}, {size, size});
    Page page;
    InstrBoardInfo& gauge = page.Add<P_InstrBoard>({});
    ScaleInfo& scale = page.Add<P_Scale>({});
    gauge.rect = scale.rect = rect;
    gauge.majorTicks = gauge.minorTicks = scale.majorTicks = scale.minorTicks = 65535;
    scale.direction = ScaleDirection::Down;
    Compare(state, std::ref(page), PlainLoop());
}

BENCHMARK(Edits500AgainstPlainLoop)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(Mixed500AgainstPlainLoop)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(Mixed5000AgainstMixed500)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(AbsurdTicksAgainstPlainLoop)
    ->Arg(200)
    ->Arg(20'000)
    ->Arg(2'000'000'000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaro
