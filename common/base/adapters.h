#pragma once

#include "platform/strings.h"

namespace tessaro {

/// The first IPv4 address of every network adapter that has one. The loopback is no adapter.
QStringList ListAdapterAddresses();

} // namespace tessaro
