#pragma once

#include "editor/page/clipboard.h"
#include "editor/page/property_memory.h"

namespace tessaro::editor {

/// What the engineer carries from page to page.
struct EditingTools {
    /// What the next click places; None is the pointer, to which every placing returns.
    ElementTypeCode elementTool = ElementTypeCode::None;
    PControlClipboard clipboard;
    PropertyMemory memory;
};

} // namespace tessaro::editor
