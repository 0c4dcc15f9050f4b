#include "common/ladder/step.h"

#include <algorithm>

namespace tessaro {
namespace {

bool Collides(const LdElement& placed, const LdElement& added)
{
    if (placed.IsVLine())
        return added.IsVLine() && placed.row == added.row && placed.column == added.column;

    // Having no width, a vertical line overlaps only a box that reaches across it.
    return placed.Overlaps({added.row, added.column, added.GetWidth(), added.GetHeight()});
}

} // namespace

PlaceResult PlaceLdElement(LdStep& step, int column, int row, std::unique_ptr<LdElement> element)
{
    if (!element)
        return PlaceResult::NoElement;
    if (column < 0 || row < 0 || column > kLdColumns - element->GetWidth()
        || row > kLdRows - element->GetHeight())
        return PlaceResult::BeyondGrid;
    if (column == 0 && element->IsVLine())
        return PlaceResult::FirstColumn;

    element->row = row;
    element->column = column;
    const auto inTheWay = std::ranges::find_if(
        step.elements, [&](const auto& placed) { return Collides(*placed, *element); });
    if (inTheWay == step.elements.end())
        step.elements.push_back(std::move(element));
    else if ((*inTheWay)->GetType() == LdElementType::HLine && element->IsSwitch())
        *inTheWay = std::move(element);
    else
        return PlaceResult::Occupied;
    return PlaceResult::Placed;
}

QString GetPlaceResultText(PlaceResult result)
{
    switch (result) {
    case PlaceResult::Placed:
        return u"操作成功。"_s;
    case PlaceResult::NoElement:
        return u"无效元件。"_s;
    case PlaceResult::BeyondGrid:
        return u"超出范围。"_s;
    case PlaceResult::FirstColumn:
        return u"不能在第一列添加此元件。"_s;
    case PlaceResult::Occupied:
        return u"此处被其它元件占用。"_s;
    }
    return u"未知错误。"_s;
}

std::vector<LdElement*> FindOverlappingElements(const LdStep& step, const LdCellRect& cells)
{
    std::vector<LdElement*> found;
    for (const auto& element : step.elements) {
        if (element->Overlaps(cells))
            found.push_back(element.get());
    }
    return found;
}

} // namespace tessaro
