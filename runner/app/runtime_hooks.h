#pragma once

namespace tessaro::runner {

/// Makes AppEnvironment Runner's: its element factory, and the observers that start the
/// communication, bind the elements and keep the alarms. Whatever it held before is dropped.
void InstallRuntimeHooks();

} // namespace tessaro::runner
