#include "editor/ladder/page_doc.h"

// The layout of the document, its cursor and its selection. What changes the script is in
// page_doc_editing.cpp.

namespace tessaro::editor {
namespace {

constexpr int kRowsBelowScript = 10;

int CountRows(const LdStep& step)
{
    int rows = 0;
    for (const auto& element : step.elements)
        rows = std::max(rows, element->row + element->GetHeight());
    return rows;
}

} // namespace

LdPageDoc::LdPageDoc(const LdChecker& scriptChecker)
{
    checker = &scriptChecker;
    UpdateScreenInfo();
}

void LdPageDoc::TakeFrom(LdPage& other)
{
    SetCurrentStep(std::nullopt);
    LdPage::TakeFrom(other);
    ValidateLdPage(*this);
    UpdateScreenInfo();
}

void LdPageDoc::SetListener(LdScreenInfoListener listener)
{
    m_listener = std::move(listener);
    Notify();
}

void LdPageDoc::SetViewSize(Size size)
{
    m_screen.horizontal.page = std::max(size.width / kLdCellWidth, 1);
    m_screen.vertical.page = std::max(size.height / kLdCellHeight, 1);
    ScrollTo(m_screen.horizontal.position, m_screen.vertical.position);
}

void LdPageDoc::ScrollTo(int column, int row)
{
    m_screen.horizontal.ScrollTo(column);
    m_screen.vertical.ScrollTo(row);
    Notify();
}

Rect LdPageDoc::GetStepRect(int step) const
{
    return Rect::At({kLdHeaderWidth - m_screen.horizontal.position * kLdCellWidth,
                     (m_topRows[step] - m_screen.vertical.position) * kLdCellHeight},
                    {kLdColumns * kLdCellWidth, GetHeight(step) * kLdCellHeight});
}

std::optional<int> LdPageDoc::FindStepAt(int y) const
{
    const int row = m_screen.vertical.position + y / kLdCellHeight;
    if (y < 0 || row >= m_topRows.back())
        return std::nullopt;
    return static_cast<int>(std::ranges::upper_bound(m_topRows, row) - m_topRows.begin()) - 1;
}

std::vector<LdElement*> LdPageDoc::GetSelection() const
{
    std::vector<LdElement*> selection;
    if (m_current) {
        for (const auto& element : steps[*m_current].elements) {
            if (element->selected)
                selection.push_back(element.get());
        }
    }
    return selection;
}

void LdPageDoc::SelectAtPoint(Point point)
{
    if (const std::optional<int> row = EnterStepAt(point.y))
        SelectAtCell({*row, GetColumnAt(point.x)});
}

void LdPageDoc::UpdateScreenInfo()
{
    if (steps.empty() || !steps.back().elements.empty())
        steps.emplace_back();

    m_topRows.assign(1, 0);
    for (int step = 0; step < std::ssize(steps); ++step) {
        const int spareRows = step == m_current ? 1 : 0;
        m_topRows.push_back(m_topRows.back() + std::max(CountRows(steps[step]) + spareRows, 1));
    }
    if (m_current)
        m_cursor.row = std::min(m_cursor.row, GetHeight(*m_current) - 1);

    m_screen.vertical.range = m_topRows.back() + kRowsBelowScript;
    ScrollTo(m_screen.horizontal.position, m_screen.vertical.position);
}

void LdPageDoc::Notify() const
{
    if (m_listener)
        m_listener();
}

std::optional<int> LdPageDoc::EnterStepAt(int y)
{
    // The steps shift when another one gets the spare row, so the row is found first.
    const std::optional<int> step = FindStepAt(y);
    const int row = step ? (y - GetStepRect(*step).top) / kLdCellHeight : 0;
    SetCurrentStep(step);
    return step ? std::optional(row) : std::nullopt;
}

int LdPageDoc::GetColumnAt(int x) const
{
    if (x < kLdHeaderWidth)
        return kLdHeaderColumn;
    return m_screen.horizontal.position + (x - kLdHeaderWidth) / kLdCellWidth;
}

void LdPageDoc::SetCurrentStep(std::optional<int> step)
{
    if (step == m_current)
        return;
    for (LdElement* element : GetSelection())
        element->selected = false;
    m_current = step;
    UpdateScreenInfo();
}

void LdPageDoc::SelectAtCell(LdCell cell)
{
    cell.row = std::min(cell.row, GetHeight(*m_current) - 1);
    m_cursor = cell;
    for (const auto& element : steps[*m_current].elements) {
        const bool covers = element->Overlaps({cell.row, cell.column});
        element->selected = covers || cell.column == kLdHeaderColumn;
        if (covers && !element->IsLine())
            m_cursor = {element->row, element->column};
    }

    m_screen.horizontal.Reveal(m_cursor.column);
    m_screen.vertical.Reveal(m_topRows[*m_current] + m_cursor.row);
    Notify();
}

} // namespace tessaro::editor
