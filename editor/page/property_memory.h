#pragma once

#include "editor/page/element_editor.h"

#include <map>

namespace tessaro::editor {

class Workbench;

/// Remembers the look and size that each type of element was last given, for the next element of
/// that type and for pasting onto others. It outlives the page.
class PropertyMemory {
public:
    void RememberElementProperties(const PUI_ControlEditor& element);

    /// For a new element; nothing while the memory is off.
    void ApplyRememberedProperties(PUI_ControlEditor& element) const;

    void CopyProperties(const PUI_ControlEditor& element);

    /// Pasting goes to the selected elements of the copied type, locked or not.
    bool CanPasteProperties(const Workbench& bench) const { return !PasteTargets(bench).empty(); }
    void PasteProperties(Workbench& bench) const;

    bool enabled = true;

private:
    Elements PasteTargets(const Workbench& bench) const;
    void ApplyTemplate(PUI_ControlEditor& element) const;

    /// Null for the alarm element, whose record has no clone.
    std::map<ElementTypeCode, std::unique_ptr<UIInfo>> m_templates;
    ElementTypeCode m_copiedType = ElementTypeCode::None;
};

} // namespace tessaro::editor
