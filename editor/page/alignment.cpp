#include "editor/page/alignment.h"

#include "editor/page/undo_records.h"
#include "editor/page/workbench.h"

#include <algorithm>

namespace tessaro::editor {
namespace {

using Edge = int Rect::*;

// The element's own edges: with the selection margin, spacing that goes below 0 would truncate the
// other way.
std::int64_t EdgeOf(const PUI_ControlEditor& element, Edge edge)
{
    return element.GetRawRect().*edge;
}

void MoveEdgeTo(PUI_ControlEditor& element, Edge edge, std::int64_t position)
{
    const std::int64_t distance = position - EdgeOf(element, edge);
    if (edge == &Rect::left || edge == &Rect::right)
        element.Offset(distance, 0);
    else
        element.Offset(0, distance);
}

void AlignEdges(Workbench& bench, Edge edge)
{
    Rect bounds;
    for (const PUI_ControlEditor* const element : bench.Selection())
        bounds = bounds.United(element->GetRawRect());
    bench.Change(bench.UnlockedSelection(),
                 [&](PUI_ControlEditor& element) { MoveEdgeTo(element, edge, bounds.*edge); });
}

// The first element stays. Fractions of a pixel are dropped, so the last may move as well.
void EqualiseGaps(Workbench& bench, Edge start, Edge end)
{
    Elements row = bench.UnlockedSelection();
    if (row.size() < 3)
        return;
    std::ranges::stable_sort(row, {}, [&](const auto* element) { return EdgeOf(*element, start); });

    // Summed in single precision, so that spacing lands on the pixels that it always has.
    float gaps = 0;
    for (std::size_t i = 1; i < row.size(); ++i)
        gaps += static_cast<float>(EdgeOf(*row[i], start) - EdgeOf(*row[i - 1], end));
    const float gap = gaps / static_cast<float>(row.size() - 1);

    const PUI_ControlEditor* previous = row.front();
    bench.Change({row.begin() + 1, row.end()}, [&](PUI_ControlEditor& element) {
        MoveEdgeTo(element, start, Saturate(EdgeOf(*previous, end) + double{gap}));
        previous = &element;
    });
}

} // namespace

void AlignSelection(Workbench& bench, Alignment alignment)
{
    bench.PushUndoOperation(std::make_unique<OPUI_ControlSize>(bench.UnlockedSelection()));
    switch (alignment) {
    case Alignment::Left:
        return AlignEdges(bench, &Rect::left);
    case Alignment::Right:
        return AlignEdges(bench, &Rect::right);
    case Alignment::Top:
        return AlignEdges(bench, &Rect::top);
    case Alignment::Bottom:
        return AlignEdges(bench, &Rect::bottom);
    case Alignment::HorizontalSpacing:
        return EqualiseGaps(bench, &Rect::left, &Rect::right);
    case Alignment::VerticalSpacing:
        return EqualiseGaps(bench, &Rect::top, &Rect::bottom);
    }
}

} // namespace tessaro::editor
