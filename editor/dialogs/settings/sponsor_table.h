#pragma once

#include "editor/controls/report_list.h"
#include "editor/update/sponsors.h"

namespace tessaro::editor {

/// The sponsors of a terminal's PLC family; none for a terminal that does not exist.
SponsorList SponsorsOfTerminal(int channelId, int terminalId);

/// Company, contact, telephone and address, as far as the list has columns.
void ShowSponsors(ReportList& list, const SponsorList& sponsors);

} // namespace tessaro::editor
