#include "editor/page/element_editor.h"

#include "common/model/elements/element.h"
#include "common/visuals/icons.h"
#include "common/visuals/primitives.h"
#include "editor/page/handles.h"

namespace tessaro::editor {
namespace {

constexpr Color kFrameColor{0xFF66B066};
constexpr Color kLockedFrameColor{0xFF666666};
constexpr Color kHandleBorder{0xFF888888};
constexpr Color kHandleFill = Color::FromRgb(0xF3, 0xF2, 0xE7);
constexpr Color kLockedHandleFill{0xFFAAAAAA};
constexpr Size kLockSize{14, 14};

void DrawSelectionMarks(CCanvas& canvas, const Rect& element)
{
    DrawDashedFrame(canvas, element.Inflated(kHandleSize / 2), kFrameColor);
    for (const Handle handle : kHandles)
        DrawChamferBox(canvas, GetHandleRect(handle, element), kHandleFill, kHandleBorder);
}

void DrawLockedMarks(CCanvas& canvas, const Rect& element)
{
    DrawDashedFrame(canvas, element.Inflated(kHandleSize / 2), kLockedFrameColor, kHandleSize);
    for (const Handle handle : {kTopRight, kBottomRight, kBottomLeft})
        DrawChamferBox(canvas, GetHandleRect(handle, element), kLockedHandleFill, kHandleBorder);
    DrawLockIcon(canvas, Rect::At(GetHandleRect(kTopLeft, element).TopLeft(), kLockSize));
}

} // namespace

PUI_ControlEditor::PUI_ControlEditor(std::unique_ptr<P_Element> element)
    : m_element(std::move(element))
{
}

PUI_ControlEditor::~PUI_ControlEditor() = default;

int PUI_ControlEditor::GetKind() const
{
    return m_element->GetKind();
}

std::unique_ptr<PUI_ControlEditor> PUI_ControlEditor::CloneEditor() const
{
    return std::make_unique<PUI_ControlEditor>(m_element->CloneElement());
}

Rect PUI_ControlEditor::GetRect() const
{
    return GetRawRect().Inflated(Margin());
}

void PUI_ControlEditor::SetRect(const Rect& rect)
{
    if (const Rect raw = rect.Inflated(-Margin()); !raw.IsEmpty())
        SetRawRect(raw);
}

Rect PUI_ControlEditor::GetRawRect() const
{
    return m_element->GetRect();
}

void PUI_ControlEditor::SetRawRect(const Rect& rect)
{
    m_element->SetRect(rect);
}

void PUI_ControlEditor::Draw(CCanvas& canvas)
{
    m_element->Draw(canvas);
    if (selected && locked)
        DrawLockedMarks(canvas, GetRawRect());
    else if (selected)
        DrawSelectionMarks(canvas, GetRawRect());
}

Rect PUI_ControlEditor::GetDrawnRect(CCanvas& canvas) const
{
    // The handles lie in the margin, and their outlines on its right and bottom edges.
    const Rect drawn = m_element->GetDrawnRect(canvas);
    return selected ? drawn.United(GetRect().Adjusted(0, 0, CCanvas::kMargin, CCanvas::kMargin))
                    : drawn;
}

UIInfo& PUI_ControlEditor::GetInfo()
{
    return m_element->GetInfo();
}

void PUI_ControlEditor::Refresh()
{
    m_element->Refresh();
}

int PUI_ControlEditor::Margin() const
{
    return selected ? kHandleSize : 0;
}

std::unique_ptr<PUI_ControlEditor> CreateElementEditor(ElementTypeCode type)
{
    std::unique_ptr<P_Element> element = CreateElement(type);
    return element ? std::make_unique<PUI_ControlEditor>(std::move(element)) : nullptr;
}

} // namespace tessaro::editor
