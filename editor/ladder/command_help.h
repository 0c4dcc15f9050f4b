#pragma once

#include "platform/strings.h"

namespace tessaro::editor {

/// One line on what a command does and which parameters it takes. Letter case does not matter; a
/// word that names no command gives the hint on how to use the function dialog.
QString ComposeCommandHelp(const QString& name);

} // namespace tessaro::editor
