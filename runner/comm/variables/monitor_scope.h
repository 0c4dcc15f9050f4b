#pragma once

namespace tessaro::runner {

/// Whose data set a polled range belongs to. A variable sees only the ranges of its own scope.
enum class MonitorScope { Page, Background };

} // namespace tessaro::runner
