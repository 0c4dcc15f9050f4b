#include "editor/dialogs/settings/channel_browser.h"

#include "common/base/product.h"
#include "common/model/plc_family.h"
#include "editor/dialogs/settings/button_tree.h"
#include "editor/dialogs/settings/channel_parm_helper.h"
#include "editor/dialogs/settings/sponsor_table.h"

#include <QBoxLayout>
#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kIdRole = Qt::UserRole;

int IdOf(const QTreeWidgetItem& item)
{
    return item.data(0, kIdRole).toInt();
}

class CDlgSelectTerminal : public CDlgChannelBrowser {
public:
    explicit CDlgSelectTerminal(const NodeInfo* preselected)
    {
        SetButtonTexts(u"选 中");
        Tree().Embed(&OkButton())->setDefault(true);

        QTreeWidgetItem* start = &Tree().Root();
        for (QTreeWidgetItemIterator item(start); preselected && *item; ++item) {
            if (PlaceOf(**item).terminal == preselected)
                start = *item;
        }
        Tree().setCurrentItem(start);
    }

    using CDlgChannelBrowser::Current;

private:
    void ShowButtons(const Place& place) override
    {
        Tree().ShowButtons(place.terminal ? std::vector{&OkButton()} : std::vector<QPushButton*>());
    }

    bool Apply() override { return Current().terminal != nullptr; }
};

} // namespace

CDlgChannelBrowser::CDlgChannelBrowser()
    : CDlgBase(u"设置通道参数")
    // The parameters are one row, and the sponsors of a family few.
    , m_tree(new ButtonTree(u"通讯参数设置", u"network", {460, 400}))
    , m_parameters(new ReportList(u"parameters", {{u"类型", 100}, {u"参数", 360}}, 1))
    , m_sponsors(new ReportList(
          u"sponsors", {{u"赞助商", 160}, {u"联系人", 100}, {u"电话", 160}, {u"地址", 300}}, 3))
{
    Body().addWidget(m_tree, 1);
    Body().addWidget(m_parameters);
    Body().addWidget(m_sponsors);

    for (const auto& channel : GetChannelInfoManager().GetChannels())
        AddChannelItem(*channel);
    m_tree->onSelect = [this](QTreeWidgetItem*) { ShowCurrent(); };
}

CDlgChannelBrowser::Place CDlgChannelBrowser::PlaceOf(const QTreeWidgetItem& item) const
{
    const ChannelInfoManager& channels = GetChannelInfoManager();
    const QTreeWidgetItem* parent = item.parent();
    if (!parent)
        return {};
    if (parent == &m_tree->Root())
        return {channels.FindChannel(IdOf(item))};
    return {channels.FindChannel(IdOf(*parent)), channels.FindNodeInfo(IdOf(*parent), IdOf(item))};
}

CDlgChannelBrowser::Place CDlgChannelBrowser::Current() const
{
    return m_tree->currentItem() ? PlaceOf(*m_tree->currentItem()) : Place();
}

void CDlgChannelBrowser::AddChannelItem(const ChannelInfo& channel)
{
    const QStringView icon = channel.GetKind() == ChannelKind::Ethernet ? u"ethernet" : u"serial";
    QTreeWidgetItem& item = m_tree->AddItem(m_tree->Root(), channel.name, icon);
    item.setData(0, kIdRole, channel.id);
    for (const auto& terminal : channel.GetTerminals())
        AddTerminalItem(item, *terminal);
}

void CDlgChannelBrowser::AddTerminalItem(QTreeWidgetItem& channelItem, const NodeInfo& terminal)
{
    const QString text = terminal.name + u" (%1.%2)"_s.arg(IdOf(channelItem)).arg(terminal.id);
    m_tree->AddItem(channelItem, text, u"terminal").setData(0, kIdRole, terminal.id);
}

void CDlgChannelBrowser::ShowCurrent()
{
    const Place place = Current();
    ShowButtons(place);
    if (place.channel)
        ShowParameters(place);

    const SponsorInfo maker{.company = kProductTitle.toString()};
    ShowSponsors(*m_sponsors,
                 place.terminal ? SponsorsOfTerminal(place.channel->id, place.terminal->id)
                                : SponsorList{maker});
}

void CDlgChannelBrowser::ClearParameters()
{
    m_parameters->SetRows({});
}

void CDlgChannelBrowser::ShowParameters(const Place& place)
{
    const ChannelKind kind = place.channel->GetKind();
    const ChannelInfoParmHelper& helper = GetChannelInfoParmHelper(kind);
    const QStringList row = place.terminal
        ? QStringList{PlcTypeName(place.terminal->type), helper.DescribeTerminal(*place.terminal)}
        : QStringList{ChannelKindName(kind), helper.DescribeChannel(*place.channel)};
    m_parameters->SetRows({row});
}

bool SelectTerminal(int& channelId, int& terminalId)
{
    CDlgSelectTerminal dialog(GetChannelInfoManager().FindNodeInfo(channelId, terminalId));
    if (!dialog.Run())
        return false;
    channelId = dialog.Current().channel->id;
    terminalId = dialog.Current().terminal->id;
    return true;
}

} // namespace tessaro::editor
