#include "editor/shell/editor_project.h"

#include "common/storage/project_file.h"

namespace tessaro::editor {

bool EProject::Save()
{
    modified = !SaveProjectFile(*this, m_script);
    return !modified;
}

} // namespace tessaro::editor
