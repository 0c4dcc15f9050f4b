#pragma once

#include "common/model/data_type.h"
#include "common/model/element_type.h"
#include "common/visuals/control.h"

namespace tessaro {

/// The record of a page element, the same in the editor and in Runner. It owns the element's visual
/// and adds what only an element has, such as its address and user level.
///
/// The name is the visual's. Clone copies every field of the record's own; Assign takes the look of
/// the other visual but neither address nor level.
class ElementInfo : public UIInfo {
public:
    virtual ElementTypeCode GetType() const = 0;

    /// How the element accesses its address; none when it has no address.
    virtual DataTypeMask GetAccessType() const = 0;

    virtual PControl& GetVisual() = 0;
    const PControl& GetVisual() const { return const_cast<ElementInfo*>(this)->GetVisual(); }

    QString GetName() const override { return GetElementName(GetVisual()); }
    bool SetName(const QString& name) override { return GetVisual().GetInfo().SetName(name); }
    void ClearName() override { GetVisual().GetInfo().ClearName(); }
};

/// The base of the record `Self`. One that takes more, or less, than its visual's properties on
/// Assign declares a CopyProperties of its own.
template <typename Self, ElementTypeCode Type, typename VisualClass,
          DataTypeMask AccessType = DataTypeMask::None>
class ElementRecord : public ElementInfo {
public:
    ElementRecord() = default;
    ElementRecord(const ElementRecord& other) { visual.info.CloneFrom(other.visual.info); }
    ElementRecord& operator=(const ElementRecord&) = delete;

    ElementTypeCode GetType() const override { return Type; }
    DataTypeMask GetAccessType() const override { return AccessType; }

    using ElementInfo::GetVisual;
    PControl& GetVisual() final { return visual; }

    std::unique_ptr<UIInfo> Clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    void Assign(const UIInfo& other) final
    {
        if (const auto* source = dynamic_cast<const Self*>(&other))
            static_cast<Self&>(*this).CopyProperties(*source);
    }

    void CopyProperties(const Self& source) { visual.info.Assign(source.visual.info); }

    VisualClass visual;
};

/// The record of an element, or of the editor's wrapper around one, whose type is known.
template <typename Record = ElementInfo>
Record& RecordOf(PControl& element)
{
    return dynamic_cast<Record&>(element.GetInfo());
}

template <typename Record = ElementInfo>
const Record& RecordOf(const PControl& element)
{
    return dynamic_cast<const Record&>(element.GetInfo());
}

} // namespace tessaro
