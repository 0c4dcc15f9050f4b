#include "common/model/app_environment.h"
#include "editor/dialogs/settings/button_tree.h"
#include "editor/dialogs/settings/channel_browser.h"
#include "editor/dialogs/settings/channel_parm_helper.h"
#include "editor/dialogs/settings/settings_dialogs.h"

#include <QPushButton>

namespace tessaro::editor {
namespace {

// Every change goes straight into the channel store.
class CDlgSetupChannelParam : public CDlgChannelBrowser {
public:
    explicit CDlgSetupChannelParam(CProject& project);

    bool Changed() const { return m_changed; }

private:
    QPushButton* AddCommand(QStringView text, std::function<void()> command);
    void ShowButtons(const Place& place) override;

    void AddChannel(ChannelKind kind);
    void AddTerminal();
    void Edit();
    void Delete();

    CProject& m_project;
    ChannelInfoManager& m_channels = GetChannelInfoManager();
    bool m_changed = false;

    QPushButton* m_addEthernet =
        AddCommand(u"添加网络通道", [this] { AddChannel(ChannelKind::Ethernet); });
    QPushButton* m_addSerial =
        AddCommand(u"添加串口通道", [this] { AddChannel(ChannelKind::SerialPort); });
    QPushButton* m_addTerminal = AddCommand(u"新增节点", [this] { AddTerminal(); });
    QPushButton* m_edit = AddCommand(u"编辑", [this] { Edit(); });
    QPushButton* m_delete = AddCommand(u"删除", [this] { Delete(); });
};

CDlgSetupChannelParam::CDlgSetupChannelParam(CProject& project)
    : m_project(project)
{
    SetButtonTexts(u"完 成", {});
    Tree().setCurrentItem(&Tree().Root());
}

QPushButton* CDlgSetupChannelParam::AddCommand(QStringView text, std::function<void()> command)
{
    return Tree().Embed(MakeButton(text, std::move(command)));
}

void CDlgSetupChannelParam::ShowButtons(const Place& place)
{
    m_delete->setText(place.terminal ? u"删除节点"_s : u"删除通道"_s);
    if (place.channel)
        Tree().ShowButtons({m_addTerminal, m_edit, m_delete});
    else
        Tree().ShowButtons({m_addEthernet, m_addSerial});
}

void CDlgSetupChannelParam::AddChannel(ChannelKind kind)
{
    if (auto channel = GetChannelInfoParmHelper(kind).NewChannel(m_channels.NextChannelId())) {
        AddChannelItem(m_channels.AddChannel(std::move(channel)));
        m_changed = true;
    }
}

void CDlgSetupChannelParam::AddTerminal()
{
    const auto [channel, terminal] = Current();
    if (const NodeInfo* added =
            GetChannelInfoParmHelper(channel->GetKind()).NewTerminal(*channel)) {
        QTreeWidgetItem* item = Tree().currentItem();
        AddTerminalItem(terminal ? *item->parent() : *item, *added);
        m_changed = true;
    }
}

void CDlgSetupChannelParam::Edit()
{
    const auto [channel, terminal] = Current();
    const ChannelInfoParmHelper& helper = GetChannelInfoParmHelper(channel->GetKind());
    if (terminal ? helper.EditTerminal(*terminal) : helper.EditChannel(*channel)) {
        Tree().currentItem()->setText(0, terminal ? terminal->name : channel->name);
        ShowCurrent();
        m_changed = true;
    }
}

void CDlgSetupChannelParam::Delete()
{
    const auto [channel, terminal] = Current();
    const int channelId = channel->id;

    std::vector<DataSet*> dataSets = {&m_project.backgroundDataSet};
    if (m_project.currentPage)
        dataSets.push_back(&m_project.currentPage->GetDataSet());
    for (DataSet* dataSet : dataSets) {
        if (terminal)
            RemoveTerminalDataBlocks(*dataSet, channelId, terminal->id);
        else
            RemoveChannelDataBlocks(*dataSet, channelId);
    }

    if (terminal)
        channel->RemoveTerminal(terminal->id);
    else
        m_channels.RemoveChannel(channelId);
    m_changed = true;

    ClearParameters();
    Tree().RemoveCurrentItem();
}

} // namespace

bool EditChannels(CProject& project)
{
    CDlgSetupChannelParam dialog(project);
    dialog.Run();

    const AppEnvironment& environment = GetAppEnvironment();
    for (const auto& hook : {environment.pageRevalidateHook, environment.projectRevalidateHook}) {
        if (hook)
            hook();
    }
    return dialog.Changed();
}

} // namespace tessaro::editor
