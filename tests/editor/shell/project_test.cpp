#include "platform/program_folder.h"
#include "platform/safe_file.h"
#include "tests/editor/shell/editor_fixture.h"

#include <ranges>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kSavePage = u"当前页面数据已经被修改，是否保存？"_s;
const QString kSaveProject = u"当前工程已经被修改，是否保存？"_s;
const QString kSaveFailed = u"保存工程的操作失败！"_s;
const QString kPublished = u"发布操作完成。"_s;
const QString kNotPublished = u"发布操作失败。"_s;

class Projects : public EditorTest {
protected:
    void DeletePage(QStringView name)
    {
        Invoke(u"删除页面...", [&](DialogDriver& dialog) {
            dialog.Choose(u"选择页面", name);
            dialog.Ok();
        });
    }

    /// The pages of the saved project, each of which must open.
    QStringList StoredPages()
    {
        Restart();
        messages.Take();
        OpenProject();
        for (const QString& name : Project().GetPageNames())
            SelectPage(name);
        EXPECT_THAT(messages.TakeTexts(), IsEmpty());
        EXPECT_TRUE(Project().GetPageNames().contains(Project().startPage));
        return Project().GetPageNames();
    }

    /// What publishing tells.
    QString Publish()
    {
        Invoke(u"发布工程");
        const QStringList texts = messages.TakeTexts();
        EXPECT_EQ(texts.size(), 1);
        return texts.value(0);
    }

    static void InstallRunner() { ASSERT_TRUE(SaveFileSafely(GetProgramDir() + u"Runner"_s, "")); }

    static QByteArray Published(const QString& name)
    {
        return ReadWholeFile(GetProgramDir() + u"project/"_s + name).value_or(QByteArray());
    }
};

TEST_F(Projects, EveryElementIsPlacedSavedReopenedAndPublished)
{
    const std::pair<QStringView, int> tools[] = {
        {u"静态文字", 0x2001},  {u"数字编辑框", 0x5003},   {u"文字编辑框", 0x6003},
        {u"交替按钮", 0x7004},  {u"图片交替按钮", 0xF004}, {u"设值按钮", 0x8004},
        {u"常开按钮", 0x10004}, {u"常闭按钮", 0x11004},    {u"面板矩形框", 0x3002},
        {u"图片", 0x9006},      {u"动态图片", 0xA006},     {u"换页按钮", 0xC004},
        {u"仪表盘", 0x12009},   {u"进度条", 0x1300A},      {u"显示刻度", 0x1500C},
        {u"滑条", 0x1400B},     {u"当前警报列表", 0xD008}, {u"历史警报", 0xE008},
    };
    NewProject();
    EXPECT_EQ(frame->windowTitle(), u"工程1->首页 - Tessaro组态软件"_s);
    Point corner{10, 10};
    for (const auto& [tool, kind] : tools) {
        EXPECT_EQ(Place(tool, corner).GetRawRect().TopLeft(), corner);
        corner = {corner.x + 30, corner.y + 20};
    }
    const auto kinds = [] {
        std::vector<int> shown;
        for (const PUI_ControlEditor* const element : AllElements())
            shown.push_back(element->GetKind());
        return shown;
    };
    EXPECT_THAT(kinds(), testing::ElementsAreArray(tools | std::views::values));

    // Every kind of edit, each of which the file must keep.
    const auto topCentre = [] {
        const Rect rect = AllElements().back()->GetRawRect();
        return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    };
    Drag({1, 1}, {700, 500});
    ASSERT_EQ(Selection().size(), std::size(tools));
    Drag({15, 15}, {35, 25});
    EXPECT_EQ(AllElements().front()->GetRawRect().TopLeft(), (Point{30, 20}));
    Click({1, 1});
    Click(topCentre());
    PUI_ControlEditor* const history = Selection().at(0);
    const Rect resized = history->GetRawRect();
    Drag({resized.left - 4, resized.top - 4}, {resized.left + 6, resized.top + 1});
    Key(Qt::Key_Down);
    EXPECT_EQ(history->GetRawRect(), resized.Adjusted(10, 7, 0, 2));
    Invoke(u"移到最底层");
    Key(Qt::Key_L, Qt::ControlModifier);
    Drag({1, 1}, {700, 500});
    Invoke(u"左对齐");
    EXPECT_EQ(history->GetRawRect(), resized.Adjusted(10, 7, 0, 2));
    EXPECT_EQ(AllElements().back()->GetRawRect().left, 30);
    Click({1, 1});
    Click(topCentre());
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(AllElements().size(), std::size(tools));
    EXPECT_EQ(AllElements().front(), history);

    Invoke(u"页面属性...", [](DialogDriver& dialog) {
        dialog.PickColor(u"背景颜色", QColor(10, 20, 30));
        dialog.Ok();
    });
    const std::vector<Rect> edited = Rects();
    const std::vector<int> editedKinds = kinds();
    Key(Qt::Key_S, Qt::ControlModifier);
    Invoke(u"关闭工程");

    OpenProject();
    EXPECT_EQ(Rects(), edited);
    EXPECT_EQ(kinds(), editedKinds);
    EXPECT_EQ(Pixels().pixel(2, 2), qRgb(10, 20, 30));

    InstallRunner();
    Place(u"静态文字", {300, 10});
    EXPECT_EQ(Publish(), kPublished);
    EXPECT_FALSE(Page().modified);
    for (const QString& file : {u"plant.tpx"_s, u"首页"_s})
        EXPECT_EQ(Published(file), folder.Read(file));
}

TEST_F(Projects, PublishingFailsUnlessRunnerWouldOpenThisProject)
{
    NewProject();
    QDir(GetProgramDir()).mkdir(u"Runner"_s);
    EXPECT_EQ(Publish(), kNotPublished);
    QDir(GetProgramDir()).rmdir(u"Runner"_s);
    InstallRunner();

    const QString foundFirst = folder.Write(u"backup.tpx"_s, "");
    EXPECT_EQ(Publish(),
              u"发布操作失败：执行程序会打开同一文件夹中的 backup.tpx，而不是本工程。"_s);
    QFile::remove(foundFirst);
    {
        const FileSizeLimit fullDisk(10);
        EXPECT_EQ(Publish(), kNotPublished);
    }
    messages.WillAnswer(true);
    DeletePage(u"首页");
    messages.Take();
    EXPECT_EQ(Publish(), kNotPublished);

    folder.Write(u"other/readme"_s, "");
    NewProject(u"other/plant.xml"_s);
    EXPECT_EQ(Publish(), u"发布操作失败：工程文件 plant.xml 不以 .tpx 结尾，执行程序找不到它。"_s);
    EXPECT_FALSE(QFileInfo::exists(GetProgramDir() + u"project"_s));

    folder.Write(u"third/readme"_s, "");
    NewProject(u"third/plant.tpx"_s);
    QFile::link(u"nowhere"_s, folder.Path(u"third/broken"_s));
    EXPECT_EQ(Publish(), kNotPublished);
}

TEST_F(Projects, PublishingSaysThatAProjectMustLieOutsideThePublishedFolder)
{
    InstallRunner();
    QDir(GetProgramDir()).mkpath(u"project/plant"_s);
    for (const QString& place : {u""_s, u"project/plant/"_s}) {
        NewProject(GetProgramDir() + place + u"plant.tpx"_s);
        EXPECT_EQ(Publish(),
                  u"发布操作失败：工程所在的文件夹与执行目录重叠，请把工程移到别的文件夹。"_s);
    }
    EXPECT_FALSE(QFileInfo::exists(GetProgramDir() + u"project/首页"_s));
}

TEST_F(Projects, PagesAreAddedSelectedAndDeleted)
{
    NewProject();
    Place(u"静态文字", {10, 10});
    messages.WillAnswer(true);
    Invoke(u"新增页面");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSavePage));
    EXPECT_THAT(Rects(), IsEmpty());
    EXPECT_FALSE(Action(u"撤消").isEnabled());
    Invoke(u"新增页面");
    EXPECT_EQ(frame->windowTitle(), u"工程1->页面_2 - Tessaro组态软件"_s);

    DeletePage(u"页面_1"); // declined
    messages.WillAnswer(true);
    DeletePage(u"页面_2");
    EXPECT_FALSE(GetCurrentPageEditor());
    EXPECT_EQ(frame->windowTitle(), u"工程1 - Tessaro组态软件"_s);
    Invoke(u"保存");
    EXPECT_THAT(messages.TakeTexts(),
                ElementsAre(u"确定要删除此页面吗？"_s, u"确定要删除此页面吗？"_s));

    SelectPage(u"页面_2"); // its file is still there
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(u"打开新页面的操作失败！"_s));
    SelectPage(u"首页");
    EXPECT_EQ(Rects().size(), 1u);
    EXPECT_THAT(StoredPages(), ElementsAre(u"首页"_s, u"页面_1"_s));
}

TEST_F(Projects, WhatFailsToSaveStaysOpen)
{
    NewProject();
    Invoke(u"新增页面");
    Place(u"静态文字", {10, 10});
    QDir(folder.Path()).mkdir(u"other"_s);
    const FileSizeLimit fullDisk(10);

    const std::function<void()> closers[] = {
        [&] { Invoke(u"新增页面"); }, [&] { SelectPage(u"首页"); },
        [&] { Invoke(u"关闭工程"); }, [&] { OpenProject(); },
        [&] { Invoke(u"退出"); },     [&] { NewProject(u"other/new.tpx"_s); },
    };
    for (const auto& close : closers) {
        messages.WillAnswer(true);
        close();
        EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSavePage, kSaveFailed));
        ASSERT_TRUE(GetCurrentPageEditor());
        EXPECT_EQ(Rects().size(), 1u);
        EXPECT_TRUE(Page().modified);
    }

    messages.WillAnswer(false);
    messages.WillAnswer(true);
    Invoke(u"退出");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSavePage, kSaveProject, kSaveFailed));
    EXPECT_TRUE(frame->isVisible());
    Invoke(u"退出");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSaveProject));
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(Projects, ANewProjectOrPageThatCannotBeSavedIsReported)
{
    // Nothing has gone into the project yet, and its page cannot be stored, so it is not set up.
    QDir(folder.Path()).mkpath(u"blocked/首页"_s);
    NewProject(u"blocked/plant.tpx"_s, [](DialogDriver&) { ADD_FAILURE() << "channels set up"; });
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSaveFailed));
    EXPECT_FALSE(GetOpenProject());
    EXPECT_EQ(frame->windowTitle(), u"Tessaro组态软件"_s);

    NewProject();
    messages.Take();
    {
        const FileSizeLimit fullDisk(10);
        Invoke(u"新增页面");
    }
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSaveFailed));
    SelectPage(u"首页");
    Invoke(u"保存");
    EXPECT_THAT(StoredPages(), ElementsAre(u"首页"_s));
}

TEST_F(Projects, ANewPageIsNeverSavedOverAFile)
{
    // Left by another project, or by a deleted page.
    folder.Write(u"other/页面_1"_s, "another project's page");
    NewProject(u"other/plant.tpx"_s);
    Invoke(u"新增页面");
    EXPECT_EQ(frame->windowTitle(), u"工程1->页面_2 - Tessaro组态软件"_s);

    messages.WillAnswer(true);
    DeletePage(u"首页");
    messages.WillAnswer(true);
    DeletePage(u"页面_2");
    messages.Take();
    Invoke(u"新增页面");
    EXPECT_EQ(frame->windowTitle(), u"工程1->页面_3 - Tessaro组态软件"_s);
    EXPECT_EQ(folder.Read(u"other/页面_1"_s), "another project's page");
    Invoke(u"保存");
    EXPECT_THAT(messages.TakeTexts(), IsEmpty());
}

TEST_F(Projects, ARenameIsStoredOnlyTogetherWithItsPage)
{
    NewProject();
    Invoke(u"新增页面");
    SelectPage(u"首页");
    RenamePage(u"declined");
    SelectPage(u"页面_1");
    Invoke(u"保存");
    EXPECT_THAT(StoredPages(), ElementsAre(u"首页"_s, u"页面_1"_s));

    QDir(folder.Path()).mkdir(u"blocked"_s);
    RenamePage(u"blocked");
    Invoke(u"保存");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kSaveFailed));
    EXPECT_THAT(StoredPages(), ElementsAre(u"首页"_s, u"页面_1"_s));

    RenamePage(u"kept");
    EXPECT_EQ(frame->windowTitle(), u"工程1->kept - Tessaro组态软件"_s);
    messages.WillAnswer(true);
    Invoke(u"关闭工程");
    EXPECT_THAT(StoredPages(), ElementsAre(u"首页"_s, u"kept"_s));

    RenamePage(u"doomed");
    messages.WillAnswer(true);
    DeletePage(u"doomed");
    Invoke(u"保存");
    EXPECT_THAT(StoredPages(), ElementsAre(u"首页"_s));
}

TEST_F(Projects, ANewProjectAsksBeforeItOverwrites)
{
    for (const QString& file : {u"a/plant.tpx"_s, u"b/首页"_s}) {
        const QString path = folder.Write(file, "precious");
        const QString project = file.first(2) + u"plant.tpx"_s;
        NewProject(project);
        EXPECT_THAT(messages.TakeTexts(), ElementsAre(u"下列文件已经存在，是否覆盖？\n"_s + path));
        EXPECT_EQ(folder.Read(file), "precious");

        messages.WillAnswer(true);
        NewProject(project);
        messages.Take();
        EXPECT_NE(folder.Read(file), "precious");
    }
}

TEST_F(Projects, AFileThatIsNoProjectLeavesNoneOpen)
{
    NewProject();
    folder.Write(u"torn.tpx"_s, "<Project");
    OpenProject(u"torn.tpx"_s);
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(u"打开工程操作失败！"_s));
    EXPECT_FALSE(GetOpenProject());
    EXPECT_EQ(frame->windowTitle(), u"Tessaro组态软件"_s);
}

TEST_F(Projects, DialogsRefuseFieldByField)
{
    const QString folderPath = folder.Path();
    const QString missingFolder = folder.Path(u"无此文件夹/a.tpx"_s);
    const struct {
        QStringView command, field, text, message;
    } cases[] = {
        {u"新建工程...", u"工程名称", u"", u"工程名不能为空！"},
        {u"新建工程...", u"工程路径", u"", u"工程路径不能为空！"},
        {u"新建工程...", u"工程路径", folderPath, u"工程路径是一个文件夹，请输入工程文件名！"},
        {u"新建工程...", u"工程路径", missingFolder, u"工程所在的文件夹不存在，请先建立它！"},
        {u"选择页面...", u"选择页面", u"", u"所选择的页面不能为空！"},
        {u"页面属性...", u"页面名称", u"", u"页面名称不能为空！"},
        {u"页面属性...", u"页面名称", u"首页", u"新页面名称已经存在，请重新命名！"},
        {u"页面属性...", u"页面名称", u"../x", u"此名称不能用作页面名称，请重新命名！"},
    };
    NewProject();
    Invoke(u"新增页面");
    for (const auto& each : cases) {
        Invoke(each.command, [&](DialogDriver& dialog) {
            dialog.Type(each.field, each.text);
            EXPECT_FALSE(dialog.Ok());
            EXPECT_THAT(messages.TakeTexts(), ElementsAre(each.message.toString()));
            EXPECT_TRUE(dialog.HasFocus(each.field));
        });
    }
    EXPECT_FALSE(Page().modified);
}

} // namespace
} // namespace tessaro::editor
