#include "editor/shell/publish.h"

#include "common/base/folder_mirror.h"
#include "common/base/paths.h"
#include "common/model/project.h"
#include "common/storage/published_project.h"
#include "editor/shell/editor_session.h"
#include "platform/program_folder.h"

#include <QFileInfo>

namespace tessaro::editor {
namespace {

constexpr QStringView kFailed = u"发布操作失败。";

} // namespace

QString PublishProject(EditorSession& session)
{
    const EProject* const project = session.Project();
    if (!project || !session.SaveAll() || !session.Page()
        || !QFileInfo(GetProgramDir() + u"Runner"_s).isFile())
        return kFailed.toString();

    // Runner opens the first project file of its folder.
    const QString path = project->GetPath();
    if (GetExtension(path) != kProjectFileExtension)
        return u"发布操作失败：工程文件 %1 不以 .%2 结尾，执行程序找不到它。"_s.arg(
            GetFileNamePart(path), kProjectFileExtension);
    const QString folder = project->GetFolder();
    const QString firstProject = FindProjectFile(folder);
    if (firstProject.isEmpty())
        return kFailed.toString();
    if (!IsSamePlace(firstProject, path))
        return u"发布操作失败：执行程序会打开同一文件夹中的 %1，而不是本工程。"_s.arg(
            GetFileNamePart(firstProject));

    const QString published = GetPublishedDir();
    if (!IsSamePlace(folder, published) && Overlap(folder, published))
        return u"发布操作失败：工程所在的文件夹与执行目录重叠，请把工程移到别的文件夹。"_s;
    return SyncFolder(folder, published) ? u"发布操作完成。"_s : kFailed.toString();
}

} // namespace tessaro::editor
