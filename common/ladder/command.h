#pragma once

#include "common/ladder/command_id.h"
#include "platform/strings.h"

#include <span>
#include <utility>
#include <vector>

namespace tessaro {

class LdChecker;

/// What an operand of a command stands for.
enum class LdOperandRole {
    Element, ///< the name of an element of the page
    Color,   ///< a double word that is read
    Text,
    Picture,    ///< the name of a picture
    Value,      ///< a word that is read
    WordTarget, ///< a word that is written
    BitTarget,  ///< a bit that is written
};

struct LdCommandEntry {
    QStringView name; ///< as a script stores it; it may be typed in any letter case
    LdCommandId id;
    std::vector<LdOperandRole> operands;
    QStringView display; ///< with %1, %2 and %3 for the operands
};

/// Every command, in the order in which the editor offers them.
std::span<const LdCommandEntry> GetLdCommandTable();

/// Null for LdCommandId::Invalid.
const LdCommandEntry* FindLdCommandEntry(LdCommandId id);

/// Invalid for a name that is not in the table.
LdCommandId FindLdCommandId(QStringView name);

/// The command name and the parameter text of a line: it is trimmed and cut at its first blank.
std::pair<QString, QString> SplitLdExpression(const QString& line);

/// What a function box does.
class LdCommand {
public:
    /// Parses a name and its operands, separated by blanks. The last operand takes the rest of the
    /// line, so a text may hold blanks. A line with an unknown name is kept as it was typed.
    explicit LdCommand(const QString& line);

    LdCommandId GetId() const { return m_entry ? m_entry->id : LdCommandId::Invalid; }

    /// As many as the command takes; those that the line lacked are empty.
    const QStringList& GetOperands() const { return m_operands; }

    /// The line that is edited and stored.
    QString Serialize() const;

    /// The formula that the box shows, with "?" for a missing operand.
    QString Describe() const;

    /// Also rewrites values and variables into their normal form.
    bool Validate(const LdChecker& checker);

private:
    const LdCommandEntry* m_entry = nullptr;
    QStringList m_operands;
    QString m_unknownLine;
};

} // namespace tessaro
