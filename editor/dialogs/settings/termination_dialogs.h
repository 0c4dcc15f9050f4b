#pragma once

#include "common/model/channel_info.h"

namespace tessaro::editor {

/// Only a new terminal's family can be chosen: addresses and data blocks rely on it afterwards.
enum class TerminalAge : bool { Existing, New };

// The dialog for a terminal. The terminal changes only when the result is true.
bool EditTermination(NodeInfoEthernet& terminal, TerminalAge age);
bool EditTermination(NodeSerialPort& terminal, TerminalAge age);

// The terminal's settings in one line.
QString Describe(const NodeInfoEthernet& terminal);
QString Describe(const NodeSerialPort& terminal);

} // namespace tessaro::editor
