#pragma once

#include "common/model/elements/element_info.h"

#include <vector>

namespace tessaro {

struct Property {
    QString name;
    QString value;

    bool operator==(const Property&) const = default;
};

/// An element as a page file holds it. The order counts, and a name may repeat.
struct PropertyList {
    ElementTypeCode type = ElementTypeCode::None;
    std::vector<Property> properties;

    bool operator==(const PropertyList&) const = default;
};

PropertyList SaveProperties(const ElementInfo& record);

/// Applies the properties that the record's type has; of two with one name the later wins. What
/// does not parse reads as 0. False, and no change, when the list is for another class of record.
bool LoadProperties(ElementInfo& record, const PropertyList& list);

} // namespace tessaro
