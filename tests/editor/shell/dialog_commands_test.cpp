#include "common/model/alarm_settings.h"
#include "common/model/elements/element.h"
#include "common/model/users.h"
#include "tests/editor/shell/editor_fixture.h"
#include "tests/support/events.h"
#include "tests/support/ladder_drawing.h"

#include <QApplication>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

class DialogCommands : public EditorTest {
protected:
    /// Which of the page and the project wait to be saved; both are saved afterwards.
    QString TakeModified()
    {
        const QString modified = (Page().modified ? u"page "_s : QString())
            + (Project().modified ? u"project"_s : QString());
        Invoke(u"保存");
        return modified.trimmed();
    }

    static void AddPlc(DialogDriver& channels)
    {
        channels.Open(u"添加串口通道", &DialogDriver::Ok);
        channels.Find(u"tree").setFocus();
        channels.Press(Qt::Key_Down);
        channels.Open(u"新增节点", [](DialogDriver& terminal) {
            terminal.Type(u"PLC名称", u"风机");
            terminal.Choose(u"PLC 类型", u"信捷 CX系列");
            terminal.Type(u"站号", u"1");
            EXPECT_TRUE(terminal.Ok());
        });
        channels.Find(u"tree").setFocus();
    }

    static void AddBlock(DialogDriver& dataSet)
    {
        dataSet.Open(u"新增", [](DialogDriver& block) {
            block.Type(u"数据通道", u"1.1");
            block.Type(u"起始地址", u"D0");
            block.Type(u"数据长度", u"4");
            EXPECT_TRUE(block.Ok());
        });
    }

    static QStringList ScriptWindows()
    {
        QStringList titles;
        for (const QWidget* const window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle().contains(u"脚本"))
                titles << window->windowTitle();
        }
        titles.sort();
        return titles;
    }
};

TEST_F(DialogCommands, SettingsMarkWhatTheyChangeAndComeBackFromTheFiles)
{
    NewProject(u"plant.tpx"_s, AddPlc);
    EXPECT_EQ(TakeModified(), u"page project"_s);
    for (const QStringView command : {u"网络结构设置...", u"当前页面数据集...", u"后台数据集...",
                                      u"密码设置...", u"页面属性...", u"关于Tessaro组态软件..."})
        Invoke(command, [](DialogDriver&) {});
    EXPECT_EQ(TakeModified(), u""_s);

    Invoke(u"当前页面数据集...", AddBlock);
    EXPECT_EQ(TakeModified(), u"page"_s);
    Invoke(u"后台数据集...", AddBlock);
    EXPECT_EQ(TakeModified(), u"project"_s);
    Invoke(u"警报设置...", [](DialogDriver&) {});
    EXPECT_EQ(TakeModified(), u"project"_s);
    Invoke(u"密码设置...", [](DialogDriver& users) {
        users.Type(u"超级用户密码", u"sesame");
        users.Ok();
    });
    EXPECT_EQ(TakeModified(), u"project"_s);

    Invoke(u"关闭工程");
    EXPECT_EQ(GetUserManager().superPassword, u""_s);
    OpenProject();
    EXPECT_EQ(GetUserManager().superPassword, u"sesame"_s);
    EXPECT_EQ(Page().GetDataSet().size(), 1u);
    EXPECT_EQ(Project().backgroundDataSet.size(), 1u);
}

TEST_F(DialogCommands, AProjectWithEverythingIsMadeThroughTheInterfaceAlone)
{
    NewProject(u"plant.tpx"_s, [](DialogDriver& channels) {
        AddPlc(channels);
        channels.Press(Qt::Key_Home);
        channels.Open(u"添加网络通道", &DialogDriver::Ok);
    });
    Invoke(u"当前页面数据集...", AddBlock);
    Invoke(u"后台数据集...", AddBlock);
    Invoke(u"密码设置...", [](DialogDriver& users) {
        users.EditCell(u"users", 0, 1, u"3");
        users.EditCell(u"users", 0, 2, u"班长");
        users.Type(u"超级用户密码", u"sesame");
        users.Ok();
    });
    Invoke(u"警报设置...", [](DialogDriver& alarms) {
        alarms.Press(Qt::Key_Down);
        alarms.Open(u"浏览...", [](DialogDriver& picker) {
            picker.ClickCell(u"ranges", 0);
            picker.Ok();
        });
        alarms.EditCell(u"bits", 0, 1, u"过热");
        alarms.Ok();
    });

    const QStringView bit = u"@D0.0";
    const QStringView word = u"1.1.D1";
    const std::pair<QStringView, std::vector<std::pair<QStringView, QStringView>>> elements[] = {
        {u"静态文字", {}},
        {u"数字编辑框", {{u"读写地址", word}}},
        {u"文字编辑框", {{u"读写地址", word}, {u"文字长度", u"2"}}},
        {u"交替按钮", {{u"读写地址", bit}}},
        {u"图片交替按钮", {{u"读写地址", bit}}},
        {u"设值按钮", {{u"写入地址", bit}}},
        {u"常开按钮", {{u"写入地址", bit}}},
        {u"常闭按钮", {{u"写入地址", bit}}},
        {u"面板矩形框", {}},
        {u"图片", {}},
        {u"动态图片", {{u"读取地址", word}}},
        {u"换页按钮", {{u"切换画面", u"首页"}}},
        {u"仪表盘", {{u"数据地址", word}}},
        {u"进度条", {{u"数据地址", word}}},
        {u"显示刻度", {}},
        {u"滑条", {{u"数据地址", word}}},
        {u"当前警报列表", {}},
        {u"历史警报", {}},
    };
    for (const auto& element : elements) {
        Place(element.first, {20, 20});
        DoubleClick({30, 30}, [&](DialogDriver& dialog) {
            for (const auto& [field, text] : element.second)
                dialog.Type(field, text);
            if (element.first == u"图片")
                dialog.Choose(u"选择图片", u"button_green_64.png");
            EXPECT_TRUE(dialog.Ok()) << element.first.toString().toStdString();
        });
    }

    Invoke(u"保存");
    Invoke(u"关闭工程");
    OpenProject();
    EXPECT_EQ(GetChannelInfoManager().GetChannels().size(), 2u);
    EXPECT_EQ(GetUserManager().users.at(0).name, u"班长"_s);
    EXPECT_THAT(GetAlarmSettings().sources.at(0).messages, ElementsAre(u"过热"_s));
    ASSERT_EQ(AllElements().size(), std::size(elements));
    for (PUI_ControlEditor* const element : AllElements())
        EXPECT_TRUE(element->Element().IsValid()) << std::hex << element->GetKind();
}

TEST_F(DialogCommands, ADoubleClickEditsEvenALockedElementAndMakesNoUndoStep)
{
    NewProject();
    const PUI_ControlEditor& label = Place(u"静态文字", {20, 20});
    Key(Qt::Key_Right);
    Invoke(u"锁定元件");
    TakeModified();
    DoubleClick({30, 30}, &DialogDriver::Cancel);
    EXPECT_EQ(TakeModified(), u""_s);

    DoubleClick({30, 30}, [](DialogDriver& dialog) {
        dialog.Type(u"名称", u"title");
        dialog.PickColor(u"文字颜色", Qt::red);
        dialog.Ok();
    });
    EXPECT_EQ(TakeModified(), u"page"_s);
    EXPECT_TRUE(ShowsNoStalePixels());
    Invoke(u"撤消");
    EXPECT_EQ(label.GetRawRect().left, 20);
    EXPECT_EQ(GetElementName(label), u"title"_s);

    const auto lookOf = [&](const PControl& element) {
        Click({500, 500});
        const Rect rect = element.GetRect();
        return Pixels().copy(rect.left, rect.top, rect.Width(), rect.Height());
    };
    Invoke(u"显示元件名称");
    EXPECT_EQ(lookOf(Place(u"静态文字", {20, 200})), lookOf(label));
}

TEST_F(DialogCommands, TheScriptIsValidatedWhenWhatItNamesChanges)
{
    NewProject(u"plant.tpx"_s, AddPlc);
    Place(u"静态文字", {20, 20}).GetInfo().SetName(u"title"_s);
    LdPage script;
    script.steps.push_back(MakeRung(u"1.1.D0 > 0"_s, LdElementType::Function, u"Hide title"_s));
    Page().SetScript(script);
    const auto isValid = [] { return Page().GetLdPageDoc().steps.front().valid; };

    EXPECT_FALSE(isValid());
    Invoke(u"当前页面数据集...", AddBlock);
    EXPECT_TRUE(isValid());
    Invoke(u"删除");
    EXPECT_FALSE(isValid());
    Invoke(u"撤消");
    DoubleClick({30, 30}, [](DialogDriver& dialog) {
        dialog.Type(u"名称", u"title");
        dialog.Ok();
    });
    EXPECT_TRUE(isValid());

    Invoke(u"保存");
    Invoke(u"关闭工程");
    OpenProject();
    EXPECT_EQ(Page().GetLdPageDoc().steps.front().elements.size(), 2u);
    EXPECT_TRUE(isValid());
}

TEST_F(DialogCommands, ScriptWindowsOpenOnceAndGoWithTheirOwners)
{
    NewProject();
    for (const QStringView command : {u"当前页面脚本...", u"当前页面脚本...", u"后台脚本..."})
        Invoke(command);
    EXPECT_THAT(ScriptWindows(), ElementsAre(u"后台脚本"_s, u"当前页面脚本"_s));
    Invoke(u"新增页面");
    EXPECT_THAT(ScriptWindows(), ElementsAre(u"后台脚本"_s));
    Invoke(u"退出");
    EXPECT_THAT(ScriptWindows(), ElementsAre());
}

// A dialog belongs to the window that was active when it opened.
TEST_F(DialogCommands, ADialogMayCloseTheScriptWindowThatHadTheFocus)
{
    NewProject();
    Invoke(u"新增页面");
    const auto focusScript = [&] {
        Invoke(u"当前页面脚本...");
        ASSERT_TRUE(WaitUntil([] {
            const QWidget* const active = QApplication::activeWindow();
            return active && active->windowTitle() == u"当前页面脚本";
        }));
    };
    focusScript();
    SelectPage(u"首页");
    focusScript();
    messages.WillAnswer(true);
    NewProject();
    focusScript();
    messages.WillAnswer(true);
    Invoke(u"删除页面...", &DialogDriver::Ok);
    EXPECT_FALSE(GetCurrentPageEditor());
}

} // namespace
} // namespace tessaro::editor
