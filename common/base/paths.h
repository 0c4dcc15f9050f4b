#pragma once

#include "platform/strings.h"

namespace tessaro {

/// The path without the white space around it and the slashes at its end. The root stays as it is.
QString StripTrailingSlash(const QString& path);

/// What follows the last slash; the whole path when there is none.
QString GetFileNamePart(const QString& path);

/// The path up to and including its last slash; empty when there is none.
QString GetDirPart(const QString& path);

/// What follows the last point of the file name; empty when there is none.
QString GetExtension(const QString& path);

bool IsDirectory(const QString& path);

/// Whether both paths lead to one existing file or folder, however they are spelt.
bool IsSamePlace(const QString& one, const QString& other);

/// Whether the path, which need not exist yet, is the folder or lies somewhere below it.
bool LiesWithin(const QString& path, const QString& folder);

/// Whether one of the two is, or lies within, the other.
bool Overlap(const QString& one, const QString& other);

} // namespace tessaro
