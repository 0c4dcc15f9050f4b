#pragma once

namespace tessaro {
class P_Element;
}

namespace tessaro::editor {

/// Runs the element's property dialog. Says whether the element may have changed, which it also has
/// when the dialog was cancelled after a refused OK: the fields that had passed stay written.
bool EditElementProperties(P_Element& element);

} // namespace tessaro::editor
