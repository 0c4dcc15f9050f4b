#include "editor/page/property_memory.h"

#include "editor/page/undo_records.h"
#include "editor/page/workbench.h"

namespace tessaro::editor {

void PropertyMemory::RememberElementProperties(const PUI_ControlEditor& element)
{
    m_templates[element.GetType()] = element.GetInfo().Clone();
}

void PropertyMemory::ApplyRememberedProperties(PUI_ControlEditor& element) const
{
    if (enabled)
        ApplyTemplate(element);
}

void PropertyMemory::CopyProperties(const PUI_ControlEditor& element)
{
    m_copiedType = element.GetType();
    RememberElementProperties(element);
}

void PropertyMemory::PasteProperties(Workbench& bench) const
{
    const Elements targets = PasteTargets(bench);
    bench.PushUndoOperation(std::make_unique<OP_ChangeProperty>(targets));
    bench.Change(targets, [this](PUI_ControlEditor& element) {
        ApplyTemplate(element);
        element.Refresh();
    });
}

Elements PropertyMemory::PasteTargets(const Workbench& bench) const
{
    Elements targets = bench.Selection();
    std::erase_if(targets, [this](const auto* each) { return each->GetType() != m_copiedType; });
    return targets;
}

void PropertyMemory::ApplyTemplate(PUI_ControlEditor& element) const
{
    const auto found = m_templates.find(element.GetType());
    if (found != m_templates.end() && found->second)
        element.GetInfo().Assign(*found->second);
}

} // namespace tessaro::editor
