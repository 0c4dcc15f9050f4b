#pragma once

#include "common/model/channel_info.h"
#include "platform/xml_reader.h"

namespace tessaro {

/// Appends one `Channel` element, with its terminals, for each channel.
void WriteChannels(QString& file, const ChannelInfoManager& channels);

/// Adds the channels of a known kind among the section's children. No value is checked: that is up
/// to the dialogs, and to Runner when it opens the channel.
void ReadChannels(const XmlElement& section, ChannelInfoManager& channels);

} // namespace tessaro
