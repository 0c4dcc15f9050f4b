#pragma once

#include "common/model/element_type.h"
#include "common/visuals/control.h"

#include <memory>
#include <vector>

namespace tessaro {
class P_Element;
}

namespace tessaro::editor {

/// What every element of a page is wrapped in while the editor has it: adds being selected and
/// being locked, and draws the marks of both.
class PUI_ControlEditor final : public PControl {
public:
    explicit PUI_ControlEditor(std::unique_ptr<P_Element> element);
    ~PUI_ControlEditor() override;

    int GetKind() const override;
    ElementTypeCode GetType() const { return static_cast<ElementTypeCode>(GetKind()); }

    /// The copy is neither selected nor locked.
    std::unique_ptr<PUI_ControlEditor> CloneEditor() const;
    std::unique_ptr<PControl> Clone() const override { return CloneEditor(); }

    /// While the element is selected, its rectangle takes in the margin that holds the handles.
    /// A rectangle that would leave nothing of the element is refused.
    Rect GetRect() const override;
    void SetRect(const Rect& rect) override;

    /// The element's own rectangle.
    Rect GetRawRect() const;
    void SetRawRect(const Rect& rect);

    void Offset(std::int64_t dx, std::int64_t dy) { SetRect(GetRect().Translated(dx, dy)); }

    void Draw(CCanvas& canvas) override;
    Rect GetDrawnRect(CCanvas& canvas) const override;
    using PControl::GetInfo;
    UIInfo& GetInfo() override;
    void Refresh() override;

    P_Element& Element() { return *m_element; }

    bool selected = false; ///< kept by Workbench, in step with its selection
    bool locked = false;

private:
    int Margin() const;

    std::unique_ptr<P_Element> m_element;
};

using Elements = std::vector<PUI_ControlEditor*>;
using OwnedElements = std::vector<std::unique_ptr<PUI_ControlEditor>>;

/// The editor's element factory. Null for a type that does not exist.
std::unique_ptr<PUI_ControlEditor> CreateElementEditor(ElementTypeCode type);

} // namespace tessaro::editor
