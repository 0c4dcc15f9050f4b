#include "editor/page/clipboard.h"

#include "editor/page/undo_records.h"
#include "editor/page/workbench.h"

namespace tessaro::editor {
namespace {

constexpr int kPasteOffset = 12;

OwnedElements CloneElements(const auto& elements)
{
    OwnedElements clones;
    for (const auto& element : elements)
        clones.push_back(element->CloneEditor());
    return clones;
}

} // namespace

void DeleteSelection(Workbench& bench)
{
    bench.PushUndoOperation(
        std::make_unique<OPUI_ControlDel>(bench.TakeElementsOffPage(bench.UnlockedSelection())));
}

void PControlClipboard::CopySelection(const Workbench& bench)
{
    m_clones = CloneElements(bench.Selection());
}

void PControlClipboard::CutSelection(Workbench& bench)
{
    m_clones = CloneElements(bench.UnlockedSelection());
    DeleteSelection(bench);
}

void PControlClipboard::PasteClipboard(Workbench& bench) const
{
    OwnedElements pasted = CloneElements(m_clones);
    for (const std::unique_ptr<PUI_ControlEditor>& element : pasted)
        element->Offset(kPasteOffset, kPasteOffset);
    bench.AddAndSelectElements(std::move(pasted));
    bench.PushUndoOperation(std::make_unique<OPUI_ControlCreate>(bench.Selection()));
}

} // namespace tessaro::editor
