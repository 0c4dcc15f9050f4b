#pragma once

#include "editor/page/element_editor.h"

namespace tessaro::editor {

class Workbench;

/// Takes the selected elements off the page, but for the locked ones, which stay selected.
void DeleteSelection(Workbench& bench);

/// The editor's own clipboard. It holds clones, which have the look and the place of an element but
/// neither its name nor its address, and it outlives the page.
class PControlClipboard {
public:
    bool IsEmpty() const { return m_clones.empty(); }

    void CopySelection(const Workbench& bench);
    void CutSelection(Workbench& bench);

    /// Puts new clones on the page, a little below and to the right of where they were copied.
    void PasteClipboard(Workbench& bench) const;

private:
    OwnedElements m_clones;
};

} // namespace tessaro::editor
