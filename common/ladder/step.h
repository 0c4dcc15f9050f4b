#pragma once

#include "common/ladder/element.h"

#include <memory>
#include <vector>

namespace tessaro {

inline constexpr int kLdColumns = 7;
inline constexpr int kLdRows = 20;

/// One network of a script, drawn on a grid of its own.
struct LdStep {
    std::vector<std::unique_ptr<LdElement>> elements; ///< in the order placed
    bool valid = true;                                ///< as of the last validation
};

enum class PlaceResult { Placed, NoElement, BeyondGrid, FirstColumn, Occupied };

/// Puts the element on the grid; on any result but Placed it is discarded and the step is as it
/// was. A contact or an edge replaces a horizontal line. A vertical line shares its cell with
/// anything but another one, and cannot be put through the middle of a function box.
PlaceResult PlaceLdElement(LdStep& step, int column, int row, std::unique_ptr<LdElement> element);

QString GetPlaceResultText(PlaceResult result);

/// In the order of the step's list.
std::vector<LdElement*> FindOverlappingElements(const LdStep& step, const LdCellRect& cells);

} // namespace tessaro
