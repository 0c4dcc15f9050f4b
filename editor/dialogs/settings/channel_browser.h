#pragma once

#include "common/model/channel_info.h"
#include "editor/controls/dialog.h"

class QTreeWidgetItem;

namespace tessaro::editor {

class ButtonTree;
class ReportList;

/// The tree of the channels and their terminals, above the settings and the sponsors of its current
/// item. What can be done there is up to the dialogs that derive from it.
class CDlgChannelBrowser : public CDlgBase {
protected:
    /// What an item stands for: the root has neither, and a terminal also has its channel.
    struct Place {
        ChannelInfo* channel = nullptr;
        NodeInfo* terminal = nullptr;
    };

    CDlgChannelBrowser();

    ButtonTree& Tree() const { return *m_tree; }
    Place PlaceOf(const QTreeWidgetItem& item) const;
    Place Current() const;

    void AddChannelItem(const ChannelInfo& channel);
    void AddTerminalItem(QTreeWidgetItem& channelItem, const NodeInfo& terminal);

    /// Brings the buttons and both lists up to date with the current item.
    void ShowCurrent();
    void ClearParameters();

private:
    virtual void ShowButtons(const Place& place) = 0;
    void ShowParameters(const Place& place);

    ButtonTree* m_tree;
    ReportList* m_parameters;
    ReportList* m_sponsors;
};

/// Lets the user pick a terminal, starting at the given one. On true the ids are those chosen.
bool SelectTerminal(int& channelId, int& terminalId);

} // namespace tessaro::editor
