#include "tests/editor/dialogs/settings/settings_fixture.h"

#include "editor/update/sponsors.h"

#include <QTest>
#include <QTreeWidget>

namespace tessaro::editor {
namespace {

template <typename Channel>
ChannelInfo& AddChannel(int id, const QString& name)
{
    ChannelInfo& channel = GetChannelInfoManager().AddChannel(std::make_unique<Channel>());
    channel.id = id;
    channel.name = name;
    return channel;
}

template <typename Terminal>
void AddTerminal(ChannelInfo& channel, const QString& name, PlcType type)
{
    auto terminal = std::make_unique<Terminal>();
    terminal->id = channel.NextTerminalId();
    terminal->name = name;
    terminal->type = type;
    channel.AddTerminal(std::move(terminal));
}

} // namespace

SettingsFixture::SettingsFixture()
{
    session.NewProject(folder.Path("plant.tpx"));
    session.AddPage("首页");
}

SettingsFixture::~SettingsFixture()
{
    GetSponsorList().clear();
}

void SettingsFixture::AddPlant()
{
    ChannelInfo& ethernet = AddChannel<ChannelInfoEthernet>(1, u"车间"_s);
    AddTerminal<NodeInfoEthernet>(ethernet, u"泵"_s, PlcType::Modbus);
    AddTerminal<NodeInfoEthernet>(ethernet, u"阀"_s, PlcType::Fatek);
    AddTerminal<NodeSerialPort>(AddChannel<ChannelInfoSerialPort>(4, u"锅炉"_s), u"炉"_s,
                                PlcType::Delta);
    GetSponsorList() = {{PlcType::Modbus, u"公司"_s, u"某人"_s, u"0"_s, u"某地"_s}};
}

void SettingsFixture::SaveAndReopen()
{
    ASSERT_TRUE(session.SaveProject() && session.SavePage());
    ASSERT_TRUE(session.OpenProject(folder.Path("plant.tpx")) && session.OpenPage("首页"));
}

DataBlock SettingsFixture::Block(QStringView range)
{
    return ParseDataBlockRange(range).value();
}

QStringList SettingsFixture::TreeTexts(const DialogDriver& dialog)
{
    QStringList texts;
    for (QTreeWidgetItemIterator item(&dialog.Find<QTreeWidget>(u"tree")); *item; ++item)
        texts << (*item)->text(0);
    return texts.mid(1);
}

void SettingsFixture::ClickItem(const DialogDriver& dialog, QStringView text)
{
    auto& tree = dialog.Find<QTreeWidget>(u"tree");
    const auto items = tree.findItems(text.toString(), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1) << text.toString().toStdString();
    const QRect row = tree.visualItemRect(items.front());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {row.left() + 8, row.center().y()});
}

} // namespace tessaro::editor
