#pragma once

#include "common/ladder/command.h"
#include "common/ladder/condition.h"

#include <memory>
#include <optional>

namespace tessaro {

/// Files carry these numbers.
enum class LdElementType {
    HLine = 1,
    VLine,      ///< joins its row to the next one, on the left edge of its cell
    ACondition, ///< a normally-open contact
    BCondition, ///< a normally-closed contact
    PositiveEdge,
    NegativeEdge,
    Coil,
    Function,
};

/// A block of cells in the grid of a step.
struct LdCellRect {
    int row = 0;
    int column = 0;
    int width = 1;
    int height = 1;
};

/// One symbol of a ladder diagram.
class LdElement {
public:
    explicit LdElement(LdElementType type);

    LdElementType GetType() const { return m_type; }
    bool IsVLine() const { return m_type == LdElementType::VLine; }
    bool IsLine() const { return m_type == LdElementType::HLine || IsVLine(); }
    bool IsContact() const;                                    ///< normally open or normally closed
    bool IsOutput() const;                                     ///< a coil or a function box
    bool IsSwitch() const { return !IsLine() && !IsOutput(); } ///< a contact or an edge

    /// In cells: a vertical line is 0 by 2, a function box 2 by 1, all else 1 by 1.
    int GetWidth() const;
    int GetHeight() const { return IsVLine() ? 2 : 1; }

    /// A vertical line counts as covering the one cell that it is anchored in.
    bool Overlaps(const LdCellRect& cells) const;

    /// Whether the element carries a text: a contact's condition, a coil's variable or a function
    /// box's command line.
    bool HasExpression() const { return IsContact() || IsOutput(); }

    /// That text as it is edited and stored; empty while there is none.
    QString GetExpression() const;

    /// Parses a typed or stored text. The element is then invalid until it is validated.
    void SetExpression(const QString& text);

    /// The text that the diagram shows: the expression, but of a function box its formula.
    QString Describe() const;

    const std::optional<LdCondition>& GetCondition() const { return m_condition; }
    const std::optional<LdCommand>& GetCommand() const { return m_command; }

    /// The result of the last validation. Lines and edges are always valid.
    bool IsValid() const { return m_valid; }

    /// Also rewrites the operands into their normal form.
    void Validate(const LdChecker& checker);

    int row = 0;
    int column = 0;
    bool selected = false; ///< in the editor

private:
    LdElementType m_type;
    bool m_valid;
    std::optional<LdCondition> m_condition;
    QString m_coilVariable;
    std::optional<LdCommand> m_command;
};

/// Null for a number that names no type.
std::unique_ptr<LdElement> CreateLdElement(LdElementType type);

} // namespace tessaro
