// What a step of dragging one element costs, beside a redraw of its whole page.

#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/redraw.h"
#include "editor/page/editing_tools.h"
#include "editor/page/page_editor.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tessaro::editor {
namespace {

constexpr Size kScreen{1920, 1080};
constexpr int kColumns = 20;
constexpr int kRows = 25;

OwnedElements MakeElements()
{
    using enum ElementTypeCode;
    constexpr ElementTypeCode kTypes[] = {Label,          EditNumeric, EditString,
                                          ButtonMaintain, ProgBar,     ButtonSetValue};
    constexpr Size kCell{kScreen.width / kColumns, kScreen.height / kRows};

    OwnedElements elements;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Point corner{i % kColumns * kCell.width, i / kColumns * kCell.height};
        elements.push_back(CreateElementEditor(kTypes[i % std::size(kTypes)]));
        elements.back()->SetRect(Rect::At(corner, kCell).Inflated(-4));
    }
    return elements;
}

double SecondsPerFullRedraw()
{
    constexpr int kRounds = 100;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round)
        RedrawAll(GetCanvas(), GetControlManager());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / kRounds;
}

void DragOneOf500(benchmark::State& state)
{
    CCanvas& canvas = GetCanvas();
    canvas.Resize(kScreen);
    EditingTools tools;
    CPage_Editor page(u"首页"_s, tools);
    page.Bench().AddAndSelectElements(MakeElements());
    page.Bench().Select({});
    const double fullRedraw = SecondsPerFullRedraw();

    // The element goes to and fro across its neighbours.
    const Point start{1000, 535};
    page.Bench().Select({page.Bench().ElementAt(start)});
    page.OnLButtonDown(canvas, start, {});
    int step = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int distance = 5 * std::abs(step++ % 120 - 60);
        page.OnMouseMove(canvas, {start.x + distance, start.y + distance / 2});
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;

    state.counters["full_redraw_us"] = fullRedraw * 1e6;
    state.counters["percent_of_full_redraw"] = 100 * spent.count() / step / fullRedraw;
}
BENCHMARK(DragOneOf500)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace tessaro::editor
