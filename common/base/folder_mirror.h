#pragma once

#include "platform/strings.h"

namespace tessaro {

/// Makes the target folder a copy of the source folder, touching only what differs. The target is
/// created when its parent exists.
///
/// Links in the source are copied as what they lead to; links in the target are removed and never
/// followed. After a failure the rest is still mirrored, and the result is false. When one folder
/// lies inside the other nothing is touched.
[[nodiscard]] bool SyncFolder(const QString& source, const QString& target);

} // namespace tessaro
