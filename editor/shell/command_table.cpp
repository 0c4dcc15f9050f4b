#include "editor/shell/command_table.h"

#include "common/model/app_environment.h"
#include "editor/page/alignment.h"
#include "editor/shell/about_dialog.h"
#include "editor/shell/canvas_pane.h"
#include "editor/shell/command_rules.h"
#include "editor/shell/editor_environment.h"
#include "editor/shell/editor_session.h"
#include "editor/shell/status_bar.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace tessaro::editor {
namespace {

constexpr QSize kIconSize(16, 15);

template <typename Value>
struct ToolButton {
    QStringView text;
    QStringView icon;
    Value value;
};

constexpr ToolButton<ElementTypeCode> kElementTools[] = {
    {u"取消选择", u"pointer", ElementTypeCode::None},
    {u"静态文字", u"label", ElementTypeCode::Label},
    {u"数字编辑框", u"edit_numeric", ElementTypeCode::EditNumeric},
    {u"文字编辑框", u"edit_string", ElementTypeCode::EditString},
    {u"交替按钮", u"button_maintain", ElementTypeCode::ButtonMaintain},
    {u"图片交替按钮", u"button_pictures", ElementTypeCode::ButtonMPicture},
    {u"设值按钮", u"button_set_value", ElementTypeCode::ButtonSetValue},
    {u"常开按钮", u"button_normally_open", ElementTypeCode::ButtonNormallyOpen},
    {u"常闭按钮", u"button_normally_closed", ElementTypeCode::ButtonNormallyClosed},
    {u"面板矩形框", u"panel", ElementTypeCode::Panel},
    {u"图片", u"picture", ElementTypeCode::Picture},
    {u"动态图片", u"multi_picture", ElementTypeCode::MultiPicture},
    {u"换页按钮", u"button_goto_page", ElementTypeCode::ButtonGotoPage},
    {u"仪表盘", u"gauge", ElementTypeCode::InstrBoard},
    {u"进度条", u"progress_bar", ElementTypeCode::ProgBar},
    {u"显示刻度", u"scale", ElementTypeCode::Scale},
    {u"滑条", u"slide_bar", ElementTypeCode::SlideBar},
    {u"当前警报列表", u"alarm_list", ElementTypeCode::AlarmList},
    {u"历史警报", u"alarm_history", ElementTypeCode::AlarmHistory},
};

constexpr ToolButton<Alignment> kAlignments[] = {
    {u"左对齐", u"align_left", Alignment::Left},
    {u"右对齐", u"align_right", Alignment::Right},
    {u"顶对齐", u"align_top", Alignment::Top},
    {u"底对齐", u"align_bottom", Alignment::Bottom},
    {u"等分水平间距", u"space_horizontally", Alignment::HorizontalSpacing},
    {u"等分垂直间距", u"space_vertically", Alignment::VerticalSpacing},
};

/// `key` is the bar's name in `Config.ini`.
QToolBar& AddToolbar(QMainWindow& frame, const QString& title, const QString& key)
{
    QToolBar& bar = *frame.addToolBar(title);
    bar.setObjectName(key);
    bar.setAllowedAreas(Qt::TopToolBarArea);
    bar.setIconSize(kIconSize);
    return bar;
}

/// The script may name an element that the edit takes off the page.
std::function<void()> Revalidating(std::function<void()> edit)
{
    return [edit = std::move(edit)] {
        edit();
        PageRevalidateHook();
    };
}

void SetSelectedLocked(bool locked)
{
    Bench().Change(Bench().Selection(), [=](PUI_ControlEditor& each) { each.locked = locked; });
}

} // namespace

CommandTable::CommandTable(QMainWindow& frame, CChildView& pane, EditorSession& session)
    : m_frame(frame)
    , m_pane(pane)
    , m_session(session)
    , m_project(session, pane)
    , m_commands(frame, [&pane] { pane.CancelGesture(); })
    , m_standardBar(AddToolbar(frame, u"标准工具栏"_s, u"toolbar_default"_s))
    , m_elementBar(AddToolbar(frame, u"元件工具栏"_s, u"toolbar_element"_s))
    , m_alignmentBar(AddToolbar(frame, u"元件编辑栏"_s, u"toolbar_editor"_s))
{
    frame.setStatusBar(new StatusBar(&frame));
    frame.statusBar()->hide();

    AddFileMenu();
    AddEditMenu();
    AddProjectMenu();
    AddViewMenu();
    AddHelpMenu();
    AddElementTools();
    AddAlignments();
}

void CommandTable::AddFileMenu()
{
    QMenu* const menu = m_frame.menuBar()->addMenu(u"文件(&F)"_s);
    const auto add = [&](const Command& command) { m_commands.Add({menu}, command); };

    add({u"新建工程...", {}, [this] { m_project.NewProject(); }});
    add({u"打开工程...", {}, [this] { m_project.OpenProject(); }});
    add({u"保存", IsProjectOpen, [this] { m_session.SaveOrReport(); }, u"Ctrl+S"});
    add({u"关闭工程", IsProjectOpen, [this] { m_project.CloseProject(); }});
    menu->addSeparator();
    add({u"新增页面", IsProjectOpen, [this] { m_project.AddPage(); }});
    add({u"选择页面...", IsProjectOpen, [this] { m_project.SelectPage(); }});
    add({u"删除页面...", IsProjectOpen, [this] { m_project.DeletePage(); }});
    menu->addSeparator();
    add({u"退出(&X)", {}, [this] { m_frame.close(); }});
}

void CommandTable::AddEditMenu()
{
    QMenu* const menu = m_frame.menuBar()->addMenu(u"编辑(&E)"_s);
    m_pane.SetContextMenu(*menu);
    const auto add = [&](const Command& command) { m_commands.Add({menu}, command); };
    const auto addToBoth = [&](const Command& command) {
        m_commands.Add({menu, &m_standardBar}, command);
    };
    PControlClipboard& clipboard = m_session.tools.clipboard;
    PropertyMemory& memory = m_session.tools.memory;

    add({u"撤消(&U)", CanUndo, Revalidating([] { Bench().Undo(); }), u"Ctrl+Z; Alt+Backspace"});
    menu->addSeparator();
    addToBoth({u"剪切(&T)", CanDelete, Revalidating([&] { clipboard.CutSelection(Bench()); }),
               u"Ctrl+X; Shift+Del", u"cut", u"剪切"});
    addToBoth({u"复制(&C)", IsAnySelected, [&] { clipboard.CopySelection(Bench()); },
               u"Ctrl+C; Ctrl+Ins", u"copy", u"复制"});
    addToBoth({u"粘贴(&P)", [&] { return IsPageOpen() && !clipboard.IsEmpty(); },
               [&] { clipboard.PasteClipboard(Bench()); }, u"Ctrl+V; Shift+Ins", u"paste",
               u"粘贴"});
    add({u"删除(&D)", CanDelete, Revalidating([] { DeleteSelection(Bench()); }), u"Del"});
    menu->addSeparator();
    add({u"锁定元件", IsAnySelected, [] { SetSelectedLocked(true); }, u"Ctrl+L"});
    add({u"解除锁定", IsAnySelected, [] { SetSelectedLocked(false); }, u"Ctrl+U"});
    menu->addSeparator();
    add({u"移到最上层", IsOneUnlockedSelected,
         [] { Bench().BringToTop(*Bench().SoleSelection()); }});
    add({u"移到最底层", IsOneUnlockedSelected,
         [] { Bench().SendToBottom(*Bench().SoleSelection()); }});
    menu->addSeparator();
    add({u"复制属性", IsOneSelected, [&] { memory.CopyProperties(*Bench().SoleSelection()); }});
    add({u"粘贴属性", [&] { return IsPageOpen() && memory.CanPasteProperties(Bench()); },
         [&] { memory.PasteProperties(Bench()); }});
    menu->addSeparator();
    add({u"页面属性...", IsPageOpen, [this] { m_project.EditPageProperties(); }});
}

void CommandTable::AddProjectMenu()
{
    QMenu* const menu = m_frame.menuBar()->addMenu(u"工程(&P)"_s);
    const auto add = [&](const Command& command) { m_commands.Add({menu}, command); };

    add({u"密码设置...", IsProjectOpen, [this] { m_project.SetUpUsers(); }});
    add({u"警报设置...", IsProjectOpen, [this] { m_project.SetUpAlarms(); }});
    add({u"网络结构设置...", IsProjectOpen, [this] { m_project.SetUpChannels(); }});
    menu->addSeparator();
    add({u"当前页面数据集...", IsPageOpen, [this] { m_project.SetUpPageDataSet(); }});
    add({u"当前页面脚本...", IsPageOpen, [this] { m_session.Page()->OpenPageScript(); }});
    menu->addSeparator();
    add({u"后台数据集...", IsProjectOpen, [this] { m_project.SetUpBackgroundDataSet(); }});
    add({u"后台脚本...", IsProjectOpen, [this] { m_session.Project()->OpenBackgroundScript(); }});
    menu->addSeparator();
    m_standardBar.addSeparator();
    m_commands.Add({menu, &m_standardBar},
                   {.text = u"发布工程",
                    .enabled = IsProjectOpen,
                    .run = [this] { m_project.Publish(); },
                    .icon = u"publish",
                    .tip = u"发布工程到执行目录"});
}

void CommandTable::AddViewMenu()
{
    QMenu* const menu = m_frame.menuBar()->addMenu(u"视图(&V)"_s);
    const auto addBar = [&](QStringView text, QWidget* bar) {
        m_commands.Add({menu},
                       {.text = text,
                        .run = [=] { bar->setVisible(bar->isHidden()); },
                        .ticked = [=] { return !bar->isHidden(); }});
    };
    const auto addFlag = [&](Command command, bool& flag) {
        command.run = [this, &flag] {
            flag = !flag;
            m_pane.Invalidate();
        };
        command.ticked = [&flag] { return flag; };
        m_commands.Add({menu}, command);
    };
    DisplayFlags& display = GetAppEnvironment().displayFlags;

    addBar(u"标准工具栏(&T)", &m_standardBar);
    addBar(u"元件工具栏", &m_elementBar);
    addBar(u"元件编辑栏", &m_alignmentBar);
    addBar(u"状态栏(&S)", m_frame.statusBar());
    menu->addSeparator();
    addFlag({.text = u"显示元件地址", .enabled = IsPageOpen, .keys = u"F5"}, display.addresses);
    addFlag({.text = u"显示元件名称", .enabled = IsPageOpen}, display.names);
    menu->addSeparator();
    addFlag({.text = u"启用属性记忆"}, m_session.tools.memory.enabled);
}

void CommandTable::AddHelpMenu()
{
    m_standardBar.addSeparator();
    m_commands.Add(
        {m_frame.menuBar()->addMenu(u"帮助(&H)"_s), &m_standardBar},
        {.text = u"关于Tessaro组态软件...", .run = [] { CAboutDlg().Run(); }, .icon = u"about"});
}

void CommandTable::AddElementTools()
{
    ElementTypeCode& current = m_session.tools.elementTool;
    for (const auto& tool : kElementTools) {
        m_commands.Add({&m_elementBar},
                       {.text = tool.text,
                        .enabled = IsPageOpen,
                        .run = [&] { current = tool.value; },
                        .icon = tool.icon,
                        .ticked = [&] { return current == tool.value; }});
    }
}

void CommandTable::AddAlignments()
{
    for (const auto& alignment : kAlignments) {
        m_commands.Add({&m_alignmentBar},
                       {.text = alignment.text,
                        .enabled = AreSeveralSelected,
                        .run = [&] { AlignSelection(Bench(), alignment.value); },
                        .icon = alignment.icon});
    }
}

} // namespace tessaro::editor
