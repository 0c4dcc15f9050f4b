#pragma once

namespace tessaro::editor {

class Workbench;

enum class Alignment { Left, Right, Top, Bottom, HorizontalSpacing, VerticalSpacing };

/// Moves the selected elements to their outermost edge, or makes the gaps between them equal.
/// Locked elements stay where they are; they count for an edge, but not for the gaps.
void AlignSelection(Workbench& bench, Alignment alignment);

} // namespace tessaro::editor
