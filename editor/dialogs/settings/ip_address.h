#pragma once

#include "platform/strings.h"

class QLineEdit;

namespace tessaro::editor {

/// A step of a dialog's OK: the field must hold four numbers up to 255, joined by points. They are
/// stored without leading zeros, which would read as octal elsewhere.
bool ReadIpAddress(QLineEdit* field, QString& target);

} // namespace tessaro::editor
