#pragma once

#include "platform/strings.h"

#include <QDateTime>

#include <optional>

namespace tessaro {

/// The one form in which times are shown and stored: local time, as in "2013.09.22 08:05:03".
QString FormatLocalTime(const QDateTime& time);

/// Reads that form, with or without leading zeros; nothing for a time that does not exist.
std::optional<QDateTime> ParseLocalTime(QStringView text);

} // namespace tessaro
