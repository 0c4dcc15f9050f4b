#include "editor/shell/project_dialogs.h"

#include "common/base/paths.h"
#include "common/model/project.h"
#include "editor/controls/pick_color.h"
#include "editor/controls/refusal.h"
#include "platform/message_box.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kPathFieldWidth = 300;

QString ChooseProjectFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& path)
{
    QFileDialog dialog(parent, {}, path, u"tpx文件(*.tpx);;所有文件(*)"_s);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List); // the details come cut off, and partly in English
    dialog.setDefaultSuffix(kProjectFileExtension.toString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked once, for typed paths too
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString ChooseProjectToOpen(QWidget* parent)
{
    return ChooseProjectFile(parent, QFileDialog::AcceptOpen, {});
}

CDlgOpenProject::CDlgOpenProject()
    : CDlgBase(u"新建工程")
{
    Form form = AddForm();
    m_name = form.Add<QLineEdit>(u"工程名称：", u"工程1"_s);
    m_path = new QLineEdit;
    m_path->setMinimumWidth(kPathFieldWidth);
    form.AddRow(u"工程路径：", {m_path, MakeButton(u"浏览...", [this] { Browse(); })});
    form.AddNote(u"工程文件以 .tpx 结尾。页面和图片保存在它旁边，请为每个工程单独使用一个文件夹。");
    SetButtonTexts(u"下一步");
}

QString CDlgOpenProject::GetDialogName() const
{
    return m_name->text();
}

QString CDlgOpenProject::GetPath() const
{
    return QDir::current().absoluteFilePath(m_path->text());
}

bool CDlgOpenProject::Apply()
{
    return Require(m_name, u"工程名不能为空！") && Require(m_path, u"工程路径不能为空！")
        && (!QFileInfo(GetPath()).isDir()
            || Refuse(m_path, u"工程路径是一个文件夹，请输入工程文件名！"))
        && (QFileInfo(GetDirPart(GetPath())).isDir()
            || Refuse(m_path, u"工程所在的文件夹不存在，请先建立它！"))
        && ConfirmOverwriting();
}

bool CDlgOpenProject::ConfirmOverwriting()
{
    QStringList files{GetPath(), GetDirPart(GetPath()) + kFirstPageName.toString()};
    files.removeIf([](const QString& file) { return !QFileInfo(file).isFile(); });
    return files.isEmpty()
        || ShowMessage({.text = u"下列文件已经存在，是否覆盖？\n"_s + files.join(u'\n'),
                        .caption = u"提示"_s,
                        .icon = MessageIcon::Question,
                        .buttons = MessageButtons::YesNo,
                        .secondButtonIsDefault = true});
}

void CDlgOpenProject::Browse()
{
    const QString path = ChooseProjectFile(this, QFileDialog::AcceptSave, m_path->text());
    if (!path.isEmpty())
        m_path->setText(path);
}

CDlgEnumPage::CDlgEnumPage(Mode mode, const CProject& project)
    : CDlgBase(mode == Mode::Select ? u"选择页面" : u"删除页面")
{
    const QStringList& pages = project.GetPageNames();
    m_page = AddForm().Add<CCtrlPageName>(u"选择页面：", pages, pages.value(0));
    SetButtonTexts(mode == Mode::Select ? u"选 择" : u"删 除");
}

bool CDlgEnumPage::Apply()
{
    return Require(m_page, u"所选择的页面不能为空！");
}

CDlgPropertyPage::CDlgPropertyPage(CProject& project)
    : CDlgBase(u"页面属性")
    , m_project(project)
{
    Form form = AddForm();
    m_name = form.Add<QLineEdit>(u"页面名称：", project.currentPage->GetName());
    m_color = form.Add<CCtrlPickColor>(u"背景颜色：");
    m_color->SetValue(project.currentPage->GetBackColor());
}

bool CDlgPropertyPage::Apply()
{
    IPage& page = *m_project.currentPage;
    if (!Require(m_name, u"页面名称不能为空！"))
        return false;
    if (!m_project.IsValidPageName(m_name->text()))
        return Refuse(m_name, u"此名称不能用作页面名称，请重新命名！");
    if (!m_project.RenamePage(page.GetName(), m_name->text()))
        return Refuse(m_name, u"新页面名称已经存在，请重新命名！");
    page.SetBackColor(m_color->Value());
    return true;
}

} // namespace tessaro::editor
