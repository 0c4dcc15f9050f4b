#pragma once

#include "platform/strings.h"

#include <QByteArray>

#include <optional>

namespace tessaro {

/// The contents of a regular file. Nothing for a file that cannot be read or is larger than any
/// that we write, and for a folder, pipe or device, which could block or never end.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// The writers below write beside the file, flush to the disk and then replace it in one step.
// After a failure, or a crash at any moment, the old file is whole.

[[nodiscard]] bool SaveFileSafely(const QString& path, QByteArrayView bytes);

/// Saves the text as UTF-16LE behind a byte-order mark.
[[nodiscard]] bool SaveUtf16File(const QString& path, QStringView text);

/// Copies a regular file. The copy keeps the source's modification time.
[[nodiscard]] bool CopyFileSafely(const QString& source, const QString& target);

} // namespace tessaro
