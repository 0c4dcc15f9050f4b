#include "editor/ladder/page_doc.h"

namespace tessaro::editor {
namespace {

// A vertical line that is put this near the top of a cell joins it to the row above, and one this
// far into a cell goes to its right edge.
constexpr int kUpperRowReach = 11;
constexpr int kLeftEdgeReach = 93;

} // namespace

std::optional<QString> LdPageDoc::PlaceAtPoint(std::unique_ptr<LdElement> element, Point point)
{
    const std::optional<int> row = EnterStepAt(point.y);
    if (!row)
        return u"无效的段。"_s;

    LdCell cell{*row, GetColumnAt(point.x)};
    if (element->IsVLine()) {
        if (cell.row > 0 && point.y % kLdCellHeight < kUpperRowReach)
            --cell.row;
        if ((point.x - kLdHeaderWidth) % kLdCellWidth > kLeftEdgeReach)
            ++cell.column;
    }

    const PlaceResult result =
        PlaceLdElement(steps[*m_current], cell.column, cell.row, std::move(element));
    if (result != PlaceResult::Placed)
        return GetPlaceResultText(result);

    AfterStepEdit();
    SelectAtCell(cell);
    return std::nullopt;
}

bool LdPageDoc::MoveLeft(bool drawLine)
{
    if (!m_current)
        return false;
    const LdCell target{m_cursor.row, GetCursorSpan().column - 1};
    return target.column >= 0 && MoveTo(target, drawLine, LdElementType::HLine, target);
}

bool LdPageDoc::MoveRight(bool drawLine)
{
    if (!m_current)
        return false;
    const LdCellRect span = GetCursorSpan();
    const LdCell target{m_cursor.row, span.column + span.width};
    return target.column < kLdScrollColumns
        && MoveTo(target, drawLine, LdElementType::HLine, m_cursor);
}

bool LdPageDoc::MoveUp(bool drawLine)
{
    if (!m_current || IsCursorOnHeader())
        return false;
    if (m_cursor.row > 0) {
        const LdCell target{m_cursor.row - 1, m_cursor.column};
        return MoveTo(target, drawLine, LdElementType::VLine, target);
    }

    if (drawLine || *m_current == 0)
        return false;
    SetCurrentStep(*m_current - 1);
    SelectAtCell({GetHeight(*m_current) - 1, m_cursor.column});
    return true;
}

bool LdPageDoc::MoveDown(bool drawLine)
{
    if (!m_current || IsCursorOnHeader())
        return false;
    if (drawLine || m_cursor.row + 1 < GetHeight(*m_current)) {
        const LdCell target{m_cursor.row + 1, m_cursor.column};
        return MoveTo(target, drawLine, LdElementType::VLine, m_cursor);
    }

    if (*m_current + 1 == std::ssize(steps))
        return false;
    SetCurrentStep(*m_current + 1);
    SelectAtCell({0, m_cursor.column});
    return true;
}

void LdPageDoc::DeleteSelectedElements()
{
    if (!m_current)
        return;
    std::erase_if(steps[*m_current].elements,
                  [](const auto& element) { return element->selected; });
    AfterStepEdit();
}

void LdPageDoc::DeleteCurrentStep()
{
    if (!m_current || *m_current + 1 == std::ssize(steps))
        return;
    steps.erase(steps.begin() + *m_current);
    m_current.reset();
    UpdateScreenInfo();
}

void LdPageDoc::InsertEmptyStep()
{
    if (!m_current)
        return;
    steps.emplace(steps.begin() + *m_current);
    ++*m_current;
    UpdateScreenInfo();
}

void LdPageDoc::AfterStepEdit()
{
    if (m_current)
        steps[*m_current].valid = ValidateLdStep(steps[*m_current], *checker);
    UpdateScreenInfo();
}

LdCellRect LdPageDoc::GetCursorSpan() const
{
    const LdCellRect cell{m_cursor.row, m_cursor.column};
    for (const LdElement* element : FindOverlappingElements(steps[*m_current], cell)) {
        if (!element->IsLine())
            return {element->row, element->column, element->GetWidth()};
    }
    return cell;
}

bool LdPageDoc::MoveTo(LdCell target, bool drawLine, LdElementType lineType, LdCell lineCell)
{
    if (drawLine) {
        if (!ToggleLine(lineType, lineCell))
            return false;
        AfterStepEdit();
    }
    SelectAtCell(target);
    return true;
}

bool LdPageDoc::ToggleLine(LdElementType type, LdCell cell)
{
    LdStep& step = steps[*m_current];
    const auto isTheLine = [&](const auto& element) {
        return element->GetType() == type && LdCell{element->row, element->column} == cell;
    };
    return std::erase_if(step.elements, isTheLine) > 0
        || PlaceLdElement(step, cell.column, cell.row, CreateLdElement(type))
        == PlaceResult::Placed;
}

} // namespace tessaro::editor
