#include "common/model/users.h"
#include "tests/editor/shell/editor_fixture.h"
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
        channels.Open(u"新增节点", [](DialogDriver& terminal) {
            terminal.Type(u"PLC名称", u"风机");
            terminal.Choose(u"PLC 类型", u"信捷 CX系列");
            terminal.Type(u"站号", u"1");
            EXPECT_TRUE(terminal.Ok());
        });
    }

    static void AddBlock(DialogDriver& dataSet)
    {
        dataSet.Open(u"新增", [](DialogDriver& block) {
            block.Type(u"数据通道", u"1.1");
            block.Type(u"起始地址", u"D0");
            block.Type(u"数据长度", u"10");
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
    script.steps.push_back(MakeRung(u"1.1.D0.0"_s, LdElementType::Function, u"Hide title"_s));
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

} // namespace
} // namespace tessaro::editor
