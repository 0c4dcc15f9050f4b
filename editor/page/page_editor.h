#pragma once

#include "common/ladder/checker.h"
#include "common/model/page.h"
#include "editor/ladder/ladder_editor.h"
#include "editor/page/mouse_modes.h"
#include "editor/page/workbench.h"

namespace tessaro {
class CProject;
}

namespace tessaro::editor {

/// The page that is open in the editor, on the program's canvas. When it goes, so do its script
/// window, its undo records, its elements and the pictures that were loaded for them.
class CPage_Editor final : public IPage {
public:
    CPage_Editor(QString name, EditingTools& tools);
    ~CPage_Editor() override;

    void SetScript(LdPage& script) override { m_script.TakeFrom(script); }

    void OnLButtonDown(CCanvas&, Point point, Qt::KeyboardModifiers modifiers) override;
    void OnMouseMove(CCanvas&, Point point) override;
    void OnLButtonUp(CCanvas&, Point point) override;
    void OnKeyDown(CCanvas&, Qt::Key key) override;
    Qt::CursorShape OnSetCursor(Point point) const override;

    /// Runs the property dialog of the element there. The caller validates and redraws the page.
    void OnLButtonDblClk(CCanvas&, Point point) override;

    /// Ends the drag that is under way, if any. Must precede any other use of the workbench.
    void CancelGesture();

    Workbench& Bench() { return m_bench; }
    const LdPageDoc& GetLdPageDoc() const { return m_script; }

    void OpenPageScript() { m_scriptEditor.Show(); }
    void RevalidateScript() { m_scriptEditor.Refresh(); }
    void RevalidateElements();

    /// Writes the page's file, which clears `modified`.
    [[nodiscard]] bool Save(const CProject& project);

    bool modified = false;

private:
    EditingTools& m_tools;
    Workbench m_bench;
    std::unique_ptr<MouseHandLanguage> m_gesture;
    LdCheckerForPage m_checker{GetDataSet()};
    LdPageDoc m_script{m_checker};
    LaddDiagEditor m_scriptEditor{m_script, modified, u"当前页面脚本"_s};
};

} // namespace tessaro::editor
