#pragma once

#include "platform/strings.h"

#include <optional>

namespace tessaro::runner {

/// A channel that could not be opened, or one of its terminals, by their names.
struct OpenFailure {
    QString channel;
    std::optional<QString> terminal; ///< none when the channel itself failed

    bool operator==(const OpenFailure&) const = default;
};

} // namespace tessaro::runner
