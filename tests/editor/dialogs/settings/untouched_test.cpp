#include "common/model/alarm_settings.h"
#include "common/model/users.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "tests/editor/dialogs/settings/settings_fixture.h"

#include <QRegularExpression>

namespace tessaro::editor {
namespace {

class UntouchedDialogs : public SettingsFixture {
protected:
    // Every setting here is one that no list offers, or is spelt as no field would write it.
    UntouchedDialogs()
    {
        AddPlant();
        ChannelInfoManager& channels = GetChannelInfoManager();
        static_cast<ChannelInfoEthernet&>(*channels.FindChannel(1)).adapter.ip = u"10.0.010.7"_s;
        static_cast<ChannelInfoSerialPort&>(*channels.FindChannel(4)).adapter = {
            20, BaudFlag{0x40000}, ParityFlag::Mark, DataBitsFlag::Five, StopBitsFlag::OneAndAHalf};
        auto& pump = static_cast<NodeInfoEthernet&>(*channels.FindNodeInfo(1, 1));
        pump.ip = u"192.168.001.2"_s;
        pump.protocol = IpProtocol{0};
        pump.port = 502;
        auto& valve = static_cast<NodeInfoEthernet&>(*channels.FindNodeInfo(1, 2));
        valve.type = PlcType::OmronCj;
        valve.port = 9600;

        PageData() = {Block(u"4.1.D[0~9]"), Block(u"1.1.C[1~8]")};
        Project().backgroundDataSet = {Block(u"1.2.D[100~119]")};

        for (int number = 1; number <= 12; ++number)
            users.users.push_back({number % 9 + 1, u"用户%1"_s.arg(number), u"ÿ%1"_s.arg(number)});
        users.superPassword = u"root"_s;

        QStringList beyondTheWord(AlarmSource::kBits + 2);
        beyondTheWord[0] = u"过热"_s;
        beyondTheWord[2] = u"缺水"_s;
        beyondTheWord[AlarmSource::kBits] = u"第十七条"_s;
        alarms.sources = {{ParseAddress(u"4.1.D100.3").value(), beyondTheWord},
                          {ParseAddress(u"@D7").value(), {u"停机"_s, {}}}};
        alarms.historyCount = 7;
    }

    // The passwords are scrambled anew with each save, so they are compared unscrambled.
    std::map<QString, QString> Saved()
    {
        EXPECT_TRUE(session.SaveProject() && session.SavePage());
        std::map<QString, QString> files = Files();
        const QRegularExpression scrambled(uR"((user_password="|<user_administor>)([0-9a-f]+))"_s);
        for (auto& [name, text] : files) {
            for (const QRegularExpressionMatch& match : scrambled.globalMatch(QString(text)))
                text.replace(match.captured(),
                             match.captured(1) + UnscramblePassword(match.captured(2)));
        }
        return files;
    }

    UserManager& users = GetUserManager();
    AlarmSettings& alarms = GetAlarmSettings();
};

void PressOk(DialogDriver& dialog)
{
    EXPECT_TRUE(dialog.Ok());
}

TEST_F(UntouchedDialogs, OkOnEverySettingsDialogLeavesTheFilesAsTheyWere)
{
    SaveAndReopen();
    const auto before = Saved();

    DriveDialog([&] { EditChannels(Project()); },
                [](DialogDriver& setup) {
                    for (const QString& item : TreeTexts(setup)) {
                        ClickItem(setup, item);
                        setup.Open(u"编辑", PressOk);
                    }
                    PressOk(setup);
                });
    for (auto [dataSet, owner] :
         {std::pair(&PageData(), DataSetOwner::Page),
          std::pair(&Project().backgroundDataSet, DataSetOwner::Background)}) {
        DriveDialog([&] { EXPECT_FALSE(EditDataSet(*dataSet, owner)); },
                    [&](DialogDriver& list) {
                        for (int row = 0; row < std::ssize(*dataSet); ++row) {
                            list.ClickCell(u"blocks", row);
                            list.Open(u"修改", PressOk);
                        }
                        PressOk(list);
                    });
    }
    DriveDialog([] { EXPECT_TRUE(EditUsers()); }, PressOk);
    DriveDialog([&] { EditAlarms(Project()); },
                [](DialogDriver& dialog) {
                    for (const QString& item : TreeTexts(dialog))
                        ClickItem(dialog, item);
                    ClickItem(dialog, u"4.1.D100");
                    PressOk(dialog);
                });

    const auto after = Saved();
    for (const auto& [name, text] : before) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(after.at(name), text);
    }
    EXPECT_EQ(after.size(), before.size());
}

} // namespace
} // namespace tessaro::editor
