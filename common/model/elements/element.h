#pragma once

#include "common/model/elements/element_info.h"
#include "common/model/elements/validation.h"

namespace tessaro {

struct BarProperties;

/// A page element as the editor shows it: its visual, with its name, its address and a mark while
/// it is not valid. RecordOf gives its record as the class that goes with its type.
class P_Element final : public PControl {
public:
    explicit P_Element(std::unique_ptr<ElementInfo> record);

    ElementTypeCode GetType() const { return m_record->GetType(); }
    int GetKind() const override { return static_cast<int>(GetType()); }
    DataTypeMask GetAccessType() const { return m_record->GetAccessType(); }

    ElementInfo& GetInfo() override { return *m_record; }
    const ElementInfo& GetInfo() const { return *m_record; }

    /// A new element of this type that looks like this one and stands in its place. It has no name,
    /// address, level or target, and a button has the text of its type. An alarm table starts anew.
    std::unique_ptr<P_Element> CloneElement() const;
    std::unique_ptr<PControl> Clone() const override { return CloneElement(); }

    Rect GetRect() const override { return m_record->GetVisual().GetRect(); }
    void SetRect(const Rect& rect) override;
    void Draw(CCanvas& canvas) override;
    Rect GetDrawnRect(CCanvas& canvas) const override;

    /// Validates, and lets the visual show what the record now says.
    void Refresh() override;

    /// Until this has been called, the element counts as not valid.
    ValidationCode Validate();
    bool IsValid() const { return m_valid; }

private:
    // Empty where there is none.
    QString TopCaption() const;
    QString BottomCaption() const;

    std::unique_ptr<ElementInfo> m_record;
    bool m_valid = false;
};

/// An element as the editor places it; null for a number that is no type of element.
std::unique_ptr<P_Element> CreateElement(ElementTypeCode type);

/// Sets a bar to the three tenths at which the editor shows it, provided that it has a range.
void ResetPreviewValue(BarProperties& bar);

} // namespace tessaro
