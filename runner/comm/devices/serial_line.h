#pragma once

#include "common/model/channel_info.h"

#include <chrono>
#include <optional>

namespace tessaro::runner {

/// The file behind `COMn`: the one of that name in the program folder, where a link can name a USB
/// adapter, or else `/dev/ttyS<n-1>`.
QString SerialPortPath(int port);

/// The terminal-control flags for the speed and the framing; nothing for an unknown setting.
std::optional<unsigned> SerialControlFlags(const SerialPort_Adapter& settings);

/// The time that a character takes on the line: a start bit, the data, the parity bit and the
/// stop bits. Nothing for an unknown setting.
std::optional<std::chrono::microseconds> CharacterTime(const SerialPort_Adapter& settings);

/// Opens the port for this program alone, raw and empty, and gives its descriptor.
std::optional<int> OpenSerialLine(const SerialPort_Adapter& settings);

} // namespace tessaro::runner
