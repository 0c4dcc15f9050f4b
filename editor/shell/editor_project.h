#pragma once

#include "common/ladder/checker.h"
#include "common/model/project.h"
#include "editor/ladder/ladder_editor.h"

namespace tessaro::editor {

/// A project in the editor, with its background script and the window for that.
class EProject final : public CProject {
public:
    using CProject::CProject;

    void SetBackgroundScript(LdPage& script) override { m_script.TakeFrom(script); }

    void OpenBackgroundScript() { m_scriptEditor.Show(); }
    void RevalidateScript() { m_scriptEditor.Refresh(); }

    /// Writes the project file. Afterwards the project is modified only if that failed.
    [[nodiscard]] bool Save();

private:
    LdCheckerForProj m_checker{backgroundDataSet};
    LdPageDoc m_script{m_checker};
    LaddDiagEditor m_scriptEditor{m_script, modified, u"后台脚本"_s};
};

} // namespace tessaro::editor
