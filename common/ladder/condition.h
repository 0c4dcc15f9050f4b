#pragma once

#include "platform/strings.h"

#include <optional>

namespace tessaro {

class LdChecker;

/// A bit variable, or one of the comparisons <=, ==, >=, <, > and <> of two unsigned words.
enum class LdConditionType { Var, Le, Eq, Ge, Lo, Gr, Ne };

/// What a contact tests.
struct LdCondition {
    /// The text that is shown and stored: the variable, or "left <= right".
    QString Describe() const;

    /// Also rewrites the operands into their normal form.
    bool Validate(const LdChecker& checker);

    LdConditionType type = LdConditionType::Var;
    QString left; ///< or the variable
    QString right;
};

/// Nothing for an empty text. Any text without an operator is taken as a variable.
std::optional<LdCondition> ParseLdCondition(const QString& text);

} // namespace tessaro
