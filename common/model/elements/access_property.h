#pragma once

#include "common/model/elements/property_formats.h"
#include "common/model/elements/property_list.h"

namespace tessaro {

/// Carries the fields of a record into a property list, or out of one. Each type of element names
/// its properties once, for both directions, so what is saved is what is loaded.
class AccessProperty {
public:
    static AccessProperty Saving(PropertyList& list) { return {&list, nullptr}; }
    static AccessProperty Loading(const PropertyList& list) { return {nullptr, &list}; }

    bool IsLoading() const { return m_source != nullptr; }

    /// Appends the field's value, or sets the field from each property of that name in turn.
    template <typename Value>
    void Field(QStringView name, Value&& value)
    {
        if (IsLoading())
            ForEach(name, [&](const QString& text) { ParseValue(text, value); });
        else
            AddProperty(name, FormatValue(value));
    }

    /// An empty name is not saved, and one that the record refuses is not loaded.
    void Name(ElementInfo& record);

    /// One property for each value.
    void PictureMap(QStringView name, std::map<std::uint16_t, int>& pictures);

    /// Whether the list that is being loaded has such a property.
    bool Offers(QStringView name) const;

private:
    AccessProperty(PropertyList* target, const PropertyList* source)
        : m_target(target)
        , m_source(source)
    {
    }

    void AddProperty(QStringView name, QString value);

    template <typename Apply>
    void ForEach(QStringView name, Apply apply) const
    {
        for (const Property& property : m_source->properties) {
            if (property.name == name)
                apply(property.value);
        }
    }

    PropertyList* m_target;
    const PropertyList* m_source;
};

} // namespace tessaro
