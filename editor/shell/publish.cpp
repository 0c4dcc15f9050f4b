#include "editor/shell/publish.h"

#include "common/base/folder_mirror.h"
#include "common/base/paths.h"
#include "common/storage/published_project.h"
#include "editor/shell/editor_session.h"
#include "platform/program_folder.h"

#include <QFileInfo>

namespace tessaro::editor {

bool PublishProject(EditorSession& session)
{
    const EProject* const project = session.Project();
    return project && session.SaveAll() && session.Page()
        && QFileInfo(GetProgramDir() + u"Runner"_s).isFile()
        && IsSamePlace(FindProjectFile(project->GetFolder()), project->GetPath())
        && SyncFolder(project->GetFolder(), GetPublishedDir());
}

} // namespace tessaro::editor
