#pragma once

#include "platform/strings.h"

#include <utility>

namespace tessaro {

/// The parts between commas. Empty parts are kept, but a comma at the very end adds none.
QStringList SplitByComma(const QString& text);

/// The text before and after the first separator; without one, the whole text and nothing.
std::pair<QString, QString> SplitAtChar(const QString& text, QChar separator);

} // namespace tessaro
