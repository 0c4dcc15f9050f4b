#include "editor/dialogs/settings/address_picker.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "tests/editor/dialogs/settings/settings_fixture.h"

namespace tessaro::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DataDialogs : public SettingsFixture {
protected:
    DataDialogs() { AddPlant(); }

    bool EditBackground(const Operate& operate)
    {
        bool changed = false;
        DriveDialog(
            [&] { changed = EditDataSet(Project().backgroundDataSet, DataSetOwner::Background); },
            operate);
        return changed;
    }

    static QString Pick(DataTypeMask types, QString text, const Operate& operate)
    {
        DriveDialog([&] { PickAddressText(types, text); }, operate);
        return text;
    }
};

TEST_F(DataDialogs, ABlockComposedWithTheBrowseButtonsReachesTheFile)
{
    EXPECT_TRUE(EditBackground([&](DialogDriver& list) {
        EXPECT_EQ(list.Dialog().windowTitle(), u"后台数据"_s);
        list.Open(u"新增", [&](DialogDriver& block) {
            block.Open(u"浏览", [&](DialogDriver& channels) {
                ClickItem(channels, u"锅炉");
                channels.Press(Qt::Key_Return);
                EXPECT_THROW(channels.Find(u"选中"), std::runtime_error);
                ClickItem(channels, u"炉 (4.1)");
                channels.Click(u"选中");
            });
            block.Open(u"浏览#2", [](DialogDriver& start) {
                EXPECT_THAT(start.Entries(u"类型"), ElementsAre(u"S", u"M", u"D"));
                start.Choose(u"类型", u"D");
                start.Type(u"地址", u"100");
                EXPECT_TRUE(start.Ok());
            });
            block.Type(u"数据长度", u"10");
            block.Type(u"采样时间", u"300");
            EXPECT_TRUE(block.Ok());
        });
        list.Press(Qt::Key_Escape);
    }));

    SaveAndReopen();
    EditBackground([](DialogDriver& list) {
        list.ClickCell(u"blocks", 0);
        list.Open(u"修改", [](DialogDriver& block) {
            block.Open(u"浏览", [](DialogDriver& channels) {
                channels.Press(Qt::Key_Return);
                EXPECT_FALSE(channels.Dialog().isVisible());
            });
            block.Open(u"浏览#2", [](DialogDriver& start) { EXPECT_TRUE(start.Ok()); });
            EXPECT_TRUE(block.Ok());
        });
        EXPECT_THAT(list.Rows(u"blocks"), ElementsAre(u"1|4.1.D[100~109]|300"));
    });
}

TEST_F(DataDialogs, ABlockMustLieInItsTerminalAndFitItsFields)
{
    Project().backgroundDataSet = {Block(u"4.1.D[0~9]")};
    EXPECT_FALSE(EditBackground([&](DialogDriver& list) {
        list.ClickCell(u"blocks", 0);
        list.Open(u"修改", [&](DialogDriver& block) {
            ExpectRefusals(block,
                           {{u"数据长度", u"", u"长度不能为空！"},
                            {u"数据长度", u"0", u"长度不能为0！"},
                            {u"数据长度", u"65537", u"请输入 1 到 65535 之间的整数！"},
                            {u"数据长度", u"65", u"每笔数据长度超界，每笔数据最大长度：64。",
                             Shown::ErrorAtField},
                            {u"数据通道", u"", u"通道不能为空！"},
                            {u"数据通道", u"4", u"无效的地址！", Shown::ErrorAtField},
                            {u"数据通道", u"4.2", u"无效的通道以及节点。", Shown::ErrorAtField},
                            {u"起始地址", u"", u"起始地址不能为空！"},
                            {u"起始地址", u"D1.2", u"无效的地址！", Shown::ErrorAtField},
                            {u"起始地址", u"R1", u"地址类型错误。", Shown::ErrorAtField},
                            {u"起始地址", u"D9991", u"最后一个数据地址超界。", Shown::ErrorAtField},
                            {u"采样时间", u"", u"采样间隔时间不能为空！"},
                            {u"采样时间", u"299", u"采样最小间隔时间为300ms", Shown::Error},
                            {u"采样时间", u"65836", u"请输入 300 到 65535 之间的整数！"}});
        });
    }));
    EXPECT_THAT(Project().backgroundDataSet, ElementsAre(Block(u"4.1.D[0~9]")));
}

TEST_F(DataDialogs, ModifyAndDeleteActOnTheSelectedRow)
{
    Project().backgroundDataSet = {Block(u"4.1.D[0~9]"), Block(u"4.1.M[0~7]"),
                                   Block(u"1.1.C[1~8]")};
    EditBackground([](DialogDriver& list) {
        const auto enabled = [&] {
            return list.Find(u"修改").isEnabled() || list.Find(u"删除").isEnabled();
        };
        EXPECT_FALSE(enabled());
        list.ClickCell(u"blocks", 0);
        list.Press(Qt::Key_Down);
        list.Open(u"修改", [](DialogDriver& block) {
            block.Type(u"起始地址", u"s16");
            EXPECT_TRUE(block.Ok());
        });
        list.ClickCell(u"blocks", 3);
        EXPECT_FALSE(enabled());
        list.ClickCell(u"blocks", 0);
        list.Click(u"删除");
        EXPECT_FALSE(enabled());
    });
    EXPECT_THAT(Project().backgroundDataSet,
                ElementsAre(Block(u"4.1.S[16~23]"), Block(u"1.1.C[1~8]")));
}

TEST_F(DataDialogs, ThePickerOffersThePagesRangesThatCanHoldTheType)
{
    PageData() = {Block(u"4.1.D[0~9]"), Block(u"4.1.M[0~7]"), Block(u"1.1.C[5~8]")};
    const QString picked = Pick(DataTypeMask::Bool, {}, [](DialogDriver& picker) {
        EXPECT_EQ(picker.Text(u"地址类型") + picker.Text(u"地址索引"), QString());
        EXPECT_THAT(picker.Rows(u"ranges"), ElementsAre(u"1|4.1.M[0~7]", u"2|1.1.C[5~8]"));
        EXPECT_THAT(picker.Rows(u"sponsors"), IsEmpty());
        picker.ClickCell(u"ranges", 2);
        EXPECT_EQ(picker.Text(u"地址类型") + picker.Text(u"地址索引"), u"0"_s);
        picker.ClickCell(u"ranges", 1);
        EXPECT_THAT(picker.Rows(u"sponsors"), ElementsAre(u"公司|某人|0"));
        EXPECT_TRUE(picker.Ok());
    });
    EXPECT_EQ(picked, u"1.1.C5"_s);
}

TEST_F(DataDialogs, ThePickerKeepsAnAddressThatIsNotReplaced)
{
    for (const QString& text : {u"1.2.D3.5"_s, u"@D10"_s})
        EXPECT_EQ(Pick(DataTypeMask::Any, text, [](DialogDriver& d) { EXPECT_TRUE(d.Ok()); }),
                  text);

    const QString cancelled = Pick(DataTypeMask::Any, u"1.2.D3"_s, [&](DialogDriver& picker) {
        picker.Type(u"地址索引", u"4x.5");
        EXPECT_EQ(picker.Text(u"地址索引"), u"4.5"_s);
        ExpectRefusals(picker,
                       {{u"地址类型", u"", u"类型不能为空！"},
                        {u"地址索引", u"", u"编号不能为空！"},
                        {u"地址类型", u"1.2.D.", u"无效的地址！", Shown::ErrorAtField},
                        {u"地址索引", u"-1", u"无效的地址！", Shown::ErrorAtField}});
    });
    EXPECT_EQ(cancelled, u"1.2.D3"_s);
}

} // namespace
} // namespace tessaro::editor
