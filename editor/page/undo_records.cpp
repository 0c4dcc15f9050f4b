#include "editor/page/undo_records.h"

#include "editor/page/workbench.h"

namespace tessaro::editor {

OPUI_ControlSize::OPUI_ControlSize(Elements elements)
    : m_elements(std::move(elements))
{
    for (const PUI_ControlEditor* const element : m_elements)
        m_rawRects[element] = element->GetRawRect();
}

void OPUI_ControlSize::Undo(Workbench& bench)
{
    bench.Change(m_elements,
                 [this](PUI_ControlEditor& element) { element.SetRawRect(m_rawRects[&element]); });
}

OPUI_ControlCreate::OPUI_ControlCreate(Elements elements)
    : m_elements(std::move(elements))
{
}

void OPUI_ControlCreate::Undo(Workbench& bench)
{
    bench.TakeElementsOffPage(m_elements);
}

OPUI_ControlDel::OPUI_ControlDel(OwnedElements elements)
    : m_elements(std::move(elements))
{
}

void OPUI_ControlDel::Undo(Workbench& bench)
{
    bench.AddAndSelectElements(std::move(m_elements));
}

OP_ChangeProperty::OP_ChangeProperty(Elements elements)
    : m_elements(std::move(elements))
{
    for (const PUI_ControlEditor* const element : m_elements)
        m_records[element] = element->GetInfo().Clone();
}

void OP_ChangeProperty::Undo(Workbench& bench)
{
    bench.Change(m_elements, [this](PUI_ControlEditor& element) {
        // The record of an alarm element has no clone.
        if (const std::unique_ptr<UIInfo>& record = m_records[&element])
            element.GetInfo().Assign(*record);
        element.Refresh();
    });
}

} // namespace tessaro::editor
