#pragma once

#include "runner/app/elements/element.h"

namespace tessaro::runner {

/// An element with the defaults of its record. Null for the alarm element, which only the editor
/// shows, and for a number that is no type of element.
std::unique_ptr<PRElement> CreateRuntimeElement(ElementTypeCode type,
                                                const ElementServices& services);

} // namespace tessaro::runner
