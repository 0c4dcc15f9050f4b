#include "tests/editor/dialogs/settings/settings_fixture.h"

#include "common/ladder/script.h"
#include "common/model/alarm_settings.h"
#include "common/model/app_environment.h"
#include "common/model/users.h"
#include "common/storage/project_file.h"
#include "editor/update/sponsors.h"

#include <QTest>
#include <QTreeWidget>

namespace tessaro::editor {
namespace {

struct PlainProject : CProject {
    using CProject::CProject;
    void SetBackgroundScript(LdPage&) override {}
};

struct PlainPage : IPage {
    using IPage::IPage;
    void SetScript(LdPage&) override {}
};

void EmptyStores()
{
    GetAppEnvironment() = {};
    GetChannelInfoManager() = {};
    GetUserManager() = {};
    GetAlarmSettings() = {};
}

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
    Open();
}

SettingsFixture::~SettingsFixture()
{
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    EmptyStores();
    GetSponsorList().clear();
}

void SettingsFixture::Open()
{
    EmptyStores();
    AppEnvironment& environment = GetAppEnvironment();
    environment.sessionProject = std::make_unique<PlainProject>(m_folder.Path(u"plant.tpx"_s));
    Project().currentPage = std::make_unique<PlainPage>(u"首页"_s);
    environment.currentProject = &Project();
    environment.shownPage = Project().currentPage.get();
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

CProject& SettingsFixture::Project()
{
    return *GetAppEnvironment().sessionProject;
}

void SettingsFixture::SaveAndReopen()
{
    LdPage script;
    ASSERT_TRUE(SaveProjectFile(Project(), script));
    Open();
    ASSERT_TRUE(LoadProjectFile(Project(), script));
}

void SettingsFixture::ExpectRefused(const DialogDriver& dialog, QStringView message,
                                    QStringView focus)
{
    EXPECT_FALSE(dialog.Ok());
    EXPECT_THAT(log.Take(),
                testing::ElementsAre(Message{message.toString(), u"提示"_s, MessageIcon::Warning}));
    EXPECT_TRUE(dialog.HasFocus(focus)) << message.toString().toStdString();
}

void SettingsFixture::ExpectRefusals(const DialogDriver& dialog,
                                     std::initializer_list<Refusal> refusals)
{
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(u"%1=%2"_s.arg(refusal.field, refusal.typed).toStdString());
        const QString good = dialog.Text(refusal.field);
        dialog.Type(refusal.field, refusal.typed);
        if (refusal.isError) {
            EXPECT_FALSE(dialog.Ok());
            EXPECT_THAT(log.Take(),
                        testing::ElementsAre(
                            Message{refusal.message.toString(), u"Error"_s, MessageIcon::Error}));
        } else {
            ExpectRefused(dialog, refusal.message, refusal.field);
        }
        dialog.Type(refusal.field, good);
    }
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
