#include "editor/dialogs/settings/sponsor_table.h"

#include "common/model/channel_info.h"

namespace tessaro::editor {

SponsorList SponsorsOfTerminal(int channelId, int terminalId)
{
    const NodeInfo* terminal = GetChannelInfoManager().FindNodeInfo(channelId, terminalId);
    return terminal ? FilterSponsorsByType(GetSponsorList(), terminal->type) : SponsorList();
}

void ShowSponsors(ReportList& list, const SponsorList& sponsors)
{
    std::vector<QStringList> rows;
    for (const SponsorInfo& sponsor : sponsors)
        rows.push_back({sponsor.company, sponsor.user, sponsor.telephone, sponsor.address});
    list.SetRows(rows);

    const QIcon icon(u":/icons/settings/sponsor.png"_s);
    for (int row = 0; row < list.rowCount(); ++row)
        list.item(row, 0)->setIcon(icon);
}

} // namespace tessaro::editor
