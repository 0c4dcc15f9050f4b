#include "common/ladder/checker.h"
#include "editor/ladder/diagram_view.h"
#include "tests/support/ladder_drawing.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace tessaro::editor {
namespace {

// One full repaint of the view, scrolled to the middle of a script of that many steps. A long
// script should cost what a short one does.
void PaintScript(benchmark::State& state)
{
    const int stepCount = static_cast<int>(state.range(0));
    LdPage script;
    for (int step = 0; step < stepCount; ++step)
        script.steps.push_back(DrawStep({" a|B ^ -|- - 0", " b       c ["}));

    const DataSet dataSet;
    const LdCheckerForProj checker(dataSet);
    LdPageDoc document(checker);
    document.TakeFrom(script);

    bool modified = false;
    LdElementBar tools(nullptr);
    CLDChildView view(document, modified, tools);
    view.resize(1100, 700);
    view.show();
    document.ScrollTo(0, stepCount);

    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        view.viewport()->render(&image);
}
BENCHMARK(PaintScript)->ArgName("steps")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaro::editor
