#pragma once

#include "common/ladder/command.h"

#include <optional>

namespace tessaro::editor {

/// The stretch of a command line that a chosen completion replaces.
struct LdToken {
    qsizetype start = 0;
    qsizetype end = 0;
    std::optional<LdOperandRole> role; ///< nothing for the command's name

    bool operator==(const LdToken&) const = default;
};

/// The word that the caret is in, ends or is about to begin. A command's last parameter may hold
/// spaces, so it runs to the end of the line. A line that begins with a space has no token, and
/// neither has what follows an unknown command.
std::optional<LdToken> FindTokenAtCaret(QStringView line, qsizetype caret);

/// The commands whose name contains the text, in any letter case.
QStringList FindCommandNames(QStringView text);

} // namespace tessaro::editor
