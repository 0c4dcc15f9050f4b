#pragma once

#include "platform/strings.h"

#include <cstdint>

// What both programs say about themselves.

namespace tessaro {

inline constexpr QStringView kProductTitle = u"Tessaro组态软件";

/// The major number in the high half, the minor in the low.
inline constexpr std::uint32_t kProductVersion = 0x0002'0064;

/// As in "2.0100".
QString FormatVersionText(std::uint32_t version);
QString GetVersionText();

/// The address of the maker's web site, ending in a slash. TESSARO_MAKER_HOST sets its host.
QString GetHomePage();

} // namespace tessaro
