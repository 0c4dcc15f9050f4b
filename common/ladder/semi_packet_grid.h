#pragma once

#include "common/ladder/step.h"

#include <array>
#include <optional>
#include <vector>

namespace tessaro {

/// A point of a row at which something is connected. Horizontal lines make no packet: they only
/// decide whether two neighbouring packets are connected.
struct LdSemiPacket {
    /// In the order in which they stand within one column.
    enum class Type {
        BusBar,
        LowerEnd, ///< of a vertical line from the row above
        UpperEnd, ///< of a vertical line to the row below
        Switch,
        Output,
    };

    bool IsJunction() const { return type == Type::LowerEnd || type == Type::UpperEnd; }

    Type type = Type::BusBar;
    int column = 0;
    const LdElement* element = nullptr; ///< of a switch or an output
    int chain = 0;                      ///< shared by the junctions that are one electrical point
    bool leftConnected = false;
    bool rightConnected = false;
    bool merged = false; ///< a lower end from which another vertical line goes on
};

using SemiPacketRow = std::vector<LdSemiPacket>;

/// The first form of a step on its way to a circuit. It refers to the step's elements.
struct SemiPacketGrid {
    std::array<SemiPacketRow, kLdRows> rows; ///< each from left to right
    int chainCount = 0;                      ///< above every chain's number
};

/// Nothing when an element is invalid or stands where it cannot: a row must end in an output or at
/// a junction, every row but the last must start a vertical line, and after a gap a row can go
/// on only where a vertical line lands, or with a vertical line.
std::optional<SemiPacketGrid> BuildSemiPacketGrid(const LdStep& step);

/// Whether the step starts in its first row, every vertical line is fed and leads somewhere, and
/// none is wired straight to the bus bar or to the right edge of a function box.
bool CheckSemiPacketGrid(const SemiPacketGrid& grid);

} // namespace tessaro
