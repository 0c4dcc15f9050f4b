#pragma once

#include "common/model/elements/element_info.h"

namespace tessaro {

enum class ValidationCode {
    Valid = 0,
    BadAddress = 2, ///< the element's own, or that of an alarm source
    BadPicture = 3,
    BadPage = 4,
    BadRange = 5,
    BadAngles = 6,
};

/// The first thing that is wrong with an element in the open project: with its address, pictures,
/// target page or ranges. Addresses must lie in the data set of the shown page, those of the alarm
/// element and the alarm tables in that of the background.
ValidationCode ValidateRecord(const ElementInfo& record);

QString ValidationMessage(ValidationCode code);

} // namespace tessaro
