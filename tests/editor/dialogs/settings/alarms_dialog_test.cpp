#include "common/model/alarm_settings.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "tests/editor/dialogs/settings/settings_fixture.h"

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

constexpr QStringView kHistory = u"最多保存多少条历史警报";

class AlarmsDialog : public SettingsFixture {
protected:
    AlarmsDialog()
    {
        AddPlant();
        Project().backgroundDataSet = {Block(u"4.1.M[0~7]"), Block(u"4.1.D[100~109]")};
    }

    void Edit(const Operate& operate)
    {
        DriveDialog([&] { EditAlarms(Project()); }, operate);
    }

    static void AddSource(const DialogDriver& dialog)
    {
        ClickItem(dialog, u"新警报源");
        EXPECT_FALSE(dialog.Find(u"删除").isEnabled());
        dialog.Open(u"浏览...", [](DialogDriver& picker) {
            picker.ClickCell(u"ranges", 0);
            EXPECT_TRUE(picker.Ok());
        });
    }

    static AlarmSource Source(QStringView address, const QStringList& messages)
    {
        return {ParseAddress(address).value(), messages};
    }

    AlarmSettings& settings = GetAlarmSettings();
};

TEST_F(AlarmsDialog, ANewSourceAndItsMessagesReachTheFile)
{
    Edit([&](DialogDriver& dialog) {
        AddSource(dialog);
        EXPECT_THAT(TreeTexts(dialog), ElementsAre(u"4.1.D100", u"新警报源"));
        EXPECT_EQ(dialog.Rows(u"bits").back(), u"D100.15|"_s);
        ExpectRefusals(dialog, {{kHistory, u"70000", u"请输入 1 到 65535 之间的整数！"}});
        dialog.Type(kHistory, u"250");
        dialog.EditCell(u"bits", 0, 1, u"过热");
        dialog.EditCell(u"bits", 3, 1, u"缺水");
        dialog.Dialog().close();
    });

    SaveAndReopen();
    Edit([](DialogDriver& dialog) {
        ClickItem(dialog, u"4.1.D100");
        EXPECT_EQ(dialog.Rows(u"bits").value(3), u"4.1.D100.3|缺水"_s);
        dialog.Type(kHistory, u"0");
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_THAT(settings.sources, ElementsAre(Source(u"4.1.D100", {u"过热"_s, {}, {}, u"缺水"_s})));
    EXPECT_EQ(settings.historyCount, 250);
}

TEST_F(AlarmsDialog, EscapeKeepsThePickedAddressButNotTheLastMessages)
{
    settings.sources = {Source(u"@D1", {})};
    Edit([](DialogDriver& dialog) {
        ClickItem(dialog, u"@D1");
        dialog.EditCell(u"bits", 0, 1, u"保留");
        AddSource(dialog);
        dialog.EditCell(u"bits", 0, 1, u"丢弃");
        dialog.Type(kHistory, u"5");
        dialog.Press(Qt::Key_Escape);
    });
    EXPECT_THAT(settings.sources,
                ElementsAre(Source(u"@D1", {u"保留"_s}), Source(u"4.1.D100", {})));
    EXPECT_EQ(settings.historyCount, 100);
}

TEST_F(AlarmsDialog, OkAfterVisitingEverySourceLosesNothing)
{
    settings = {{Source(u"4.1.D100", {u"过热"_s, {}, u"压力 > 5"_s}), Source(u"@D7", {})}, 7};
    const std::vector<AlarmSource> before = settings.sources;
    Edit([](DialogDriver& dialog) {
        for (const QStringView item : {u"4.1.D100", u"@D7", u"新警报源", u"警报源"})
            ClickItem(dialog, item);
        ClickItem(dialog, u"4.1.D100");
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_EQ(settings.sources, before);
    EXPECT_EQ(settings.historyCount, 7);
}

TEST_F(AlarmsDialog, DeletingASourceLeavesTheOthersTheirMessages)
{
    settings.sources = {Source(u"@D1", {u"一"_s}), Source(u"@D2", {u"二"_s}),
                        Source(u"@D3", {u"三"_s})};
    Edit([](DialogDriver& dialog) {
        ClickItem(dialog, u"@D2");
        dialog.Click(u"删除");
        EXPECT_EQ(dialog.Rows(u"bits").front(), u"|"_s);
        ClickItem(dialog, u"@D3");
        EXPECT_EQ(dialog.Rows(u"bits").front(), u"@D3.0|三"_s);
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_THAT(settings.sources,
                ElementsAre(Source(u"@D1", {u"一"_s}), Source(u"@D3", {u"三"_s})));
}

} // namespace
} // namespace tessaro::editor
