#include "common/ladder/semi_packet_grid.h"

#include <algorithm>
#include <tuple>

namespace tessaro {
namespace {

using Type = LdSemiPacket::Type;

// Row by row from the left; of one cell first the vertical line, which is on its left edge.
std::vector<const LdElement*> InReadingOrder(const LdStep& step)
{
    std::vector<const LdElement*> elements;
    for (const auto& element : step.elements)
        elements.push_back(element.get());
    std::ranges::sort(elements, {}, [](const LdElement* element) {
        return std::tuple(element->row, element->column, !element->IsVLine());
    });
    return elements;
}

SemiPacketRow::iterator AddSemiPacket(SemiPacketRow& row, const LdSemiPacket& packet)
{
    const auto place = [](const LdSemiPacket& of) { return std::pair(of.column, of.type); };
    return row.insert(std::ranges::upper_bound(row, place(packet), {}, place), packet);
}

SemiPacketRow::iterator FindLowerEnd(SemiPacketRow& row, int column)
{
    return std::ranges::find_if(row, [column](const LdSemiPacket& packet) {
        return packet.type == Type::LowerEnd && packet.column == column;
    });
}

/// Takes the elements of a step in reading order and makes their packets.
class GridBuilder {
public:
    explicit GridBuilder(SemiPacketGrid& grid)
        : m_grid(grid)
    {
    }

    bool Take(const LdElement& element)
    {
        if (!element.IsValid())
            return false;
        if (element.row != m_row && !StartRow(element.row))
            return false;
        if (!MoveTo(element.column))
            return false;
        if (element.IsVLine()) {
            AddVerticalLine();
            return true;
        }
        if (m_state == State::Gap)
            return false;

        if (!element.IsLine())
            AddConnected({element.IsOutput() ? Type::Output : Type::Switch, m_column, &element});
        m_state = element.IsOutput() ? State::Output : State::Series;
        m_column += element.GetWidth();
        LinkJunction();
        return true;
    }

    bool IsRowComplete() const { return m_state == State::Junction || m_state == State::Output; }

private:
    static constexpr int kNoRow = -1;

    /// What the walk has just passed. After a gap only a vertical line can follow, and its upper
    /// end is then fed only if a wire joins it to a line that lands to its right.
    enum class State { BusBar, Series, Gap, Junction, Output };

    bool StartRow(int row)
    {
        if (m_row != kNoRow && !(IsRowComplete() && m_rowLeadsDown))
            return false;
        m_row = row;
        m_column = 0;
        m_state = State::BusBar;
        m_rowLeadsDown = false;
        AddSemiPacket(Row(), {Type::BusBar});
        return true;
    }

    bool MoveTo(int column)
    {
        if (column < m_column) // a vertical line through the middle of a function box
            return false;
        if (column == m_column)
            return m_state != State::Output;

        // A gap must not cut off a wire. Beyond it, a line from above brings power, or a vertical
        // line takes it from a wire on its right; but a row begins at the bus bar or where a line
        // from above lands.
        const bool landing = FindLowerEnd(Row(), column) != Row().end();
        if (m_state == State::Series || (m_state == State::BusBar && !landing))
            return false;
        m_column = column;
        m_state = landing ? State::Junction : State::Gap;
        return true;
    }

    void AddVerticalLine()
    {
        const int chain = m_grid.chainCount++;
        const auto upperEnd =
            AddSemiPacket(Row(), {.type = Type::UpperEnd, .column = m_column, .chain = chain});
        if (m_state != State::Gap)
            Connect(upperEnd);
        AddSemiPacket(m_grid.rows[m_row + 1],
                      {.type = Type::LowerEnd, .column = m_column, .chain = chain});
        m_state = State::Junction;
        m_rowLeadsDown = true;
    }

    /// Joins the line from the row above, if one lands here.
    void LinkJunction()
    {
        if (const auto lowerEnd = FindLowerEnd(Row(), m_column); lowerEnd != Row().end()) {
            Connect(lowerEnd);
            m_state = State::Junction;
        }
    }

    void AddConnected(const LdSemiPacket& packet) { Connect(AddSemiPacket(Row(), packet)); }

    static void Connect(SemiPacketRow::iterator packet)
    {
        packet->leftConnected = std::prev(packet)->rightConnected = true;
    }

    SemiPacketRow& Row() { return m_grid.rows[m_row]; }

    SemiPacketGrid& m_grid;
    int m_row = kNoRow;
    int m_column = 0; ///< just right of the last element
    State m_state = State::BusBar;
    bool m_rowLeadsDown = false;
};

// The lower end that an upper end is wired to, if any: the one on its left, or else a wire's
// length to its right. A neighbour beyond a gap is not wired to it.
SemiPacketRow::iterator FindContinuedLine(SemiPacketRow& row, SemiPacketRow::iterator upperEnd)
{
    if (const auto before = std::prev(upperEnd);
        before->type == Type::LowerEnd && upperEnd->leftConnected)
        return before;
    const auto after = std::next(upperEnd);
    if (after != row.end() && after->type == Type::LowerEnd && after->leftConnected)
        return after;
    return row.end();
}

// A vertical line that goes on from another becomes part of its chain and loses its upper end.
void MergeChains(SemiPacketRow& row, SemiPacketRow& rowBelow)
{
    for (auto packet = row.begin(); packet != row.end();) {
        const auto continued =
            packet->type == Type::UpperEnd ? FindContinuedLine(row, packet) : row.end();
        if (continued == row.end()) {
            ++packet;
            continue;
        }
        FindLowerEnd(rowBelow, packet->column)->chain = continued->chain;
        // A lower end on the right takes over the upper end's link with what stands before it,
        // which is none after a gap.
        if (continued > packet)
            continued->leftConnected = packet->leftConnected;
        continued->rightConnected = packet->rightConnected;
        continued->merged = true;
        packet = row.erase(packet);
    }
}

bool LeadsRight(const SemiPacketGrid& grid, int chain)
{
    return std::ranges::any_of(grid.rows, [chain](const SemiPacketRow& row) {
        return std::ranges::any_of(row, [chain](const LdSemiPacket& packet) {
            return packet.IsJunction() && packet.chain == chain && packet.rightConnected;
        });
    });
}

bool CheckPacket(const SemiPacketGrid& grid, const SemiPacketRow& row, std::size_t index)
{
    const LdSemiPacket& packet = row[index];
    if (packet.IsJunction() && packet.leftConnected && row[index - 1].type == Type::BusBar)
        return false;
    if (packet.type == Type::UpperEnd && !packet.leftConnected)
        return false;
    if (packet.element && packet.element->GetType() == LdElementType::Function)
        return !packet.rightConnected;
    if (packet.type != Type::LowerEnd)
        return true;

    if (packet.rightConnected && index + 1 < row.size() && row[index + 1].type == Type::LowerEnd)
        return false;
    return (packet.leftConnected || packet.rightConnected || packet.merged)
        && LeadsRight(grid, packet.chain);
}

} // namespace

std::optional<SemiPacketGrid> BuildSemiPacketGrid(const LdStep& step)
{
    SemiPacketGrid grid;
    GridBuilder builder(grid);
    for (const LdElement* element : InReadingOrder(step)) {
        if (!builder.Take(*element))
            return std::nullopt;
    }
    if (!builder.IsRowComplete())
        return std::nullopt;

    for (int row = 0; row + 1 < kLdRows; ++row)
        MergeChains(grid.rows[row], grid.rows[row + 1]);
    return grid;
}

bool CheckSemiPacketGrid(const SemiPacketGrid& grid)
{
    if (!std::ranges::is_partitioned(grid.rows, [](const auto& row) { return !row.empty(); }))
        return false;
    for (const SemiPacketRow& row : grid.rows) {
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (!CheckPacket(grid, row, index))
                return false;
        }
    }
    return true;
}

} // namespace tessaro
