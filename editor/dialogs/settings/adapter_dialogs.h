#pragma once

#include "common/model/channel_info.h"

namespace tessaro::editor {

// The dialog for a channel's name and adapter. The channel changes only when the result is true.
bool EditAdapter(ChannelInfoEthernet& channel);
bool EditAdapter(ChannelInfoSerialPort& channel);

// The adapter's settings in one line.
QString Describe(const Ethernet_Adapter& adapter);
QString Describe(const SerialPort_Adapter& adapter);

} // namespace tessaro::editor
