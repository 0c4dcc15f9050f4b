#pragma once

#include "editor/page/editing_tools.h"
#include "editor/page/page_editor.h"
#include "editor/shell/editor_project.h"

namespace tessaro::editor {

/// What the editor has open, and the steps that open, save and close it. There is one at a time: it
/// fills AppEnvironment.
///
/// Closing asks whether to save what is modified. When the answer is Yes and the save fails, the
/// page or the project stays open, and the step that wanted it closed is not taken.
///
/// A saved project never lists a page that has no file: a page is written before its project, and a
/// page that is closed unsaved goes back to the name under which it is stored.
class EditorSession {
public:
    EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    /// Closes what is still open, without a question.
    ~EditorSession();

    // Null while none is open.
    EProject* Project() const;
    CPage_Editor* Page() const;

    /// For when no project is open. It gets its first page, and both are saved at once, over any
    /// files of their names. When that fails, which is reported, the project is closed again:
    /// nothing has gone into it yet.
    bool NewProject(const QString& path, const QString& name);

    /// For when no project is open. It is opened without a page.
    bool OpenProject(const QString& path);

    /// False when the project stays open.
    bool CloseProject();

    // The rest is for an open project. Failures are reported to the user, but for SaveAll's.

    [[nodiscard]] bool SaveAll();
    bool SaveOrReport();

    void OpenPage(const QString& name);
    void OpenFirstPage();
    /// Never saved over a file. False when the open page stays open, or the new one could not be
    /// saved.
    bool AddPage();

    /// Takes a page off the project's list. Its file stays.
    void DeletePage(const QString& name);

    EditingTools tools;

private:
    bool AddPage(const QString& name);
    std::unique_ptr<CPage_Editor> CreatePageEditor(const QString& name);

    /// For an open page.
    [[nodiscard]] bool SavePage();

    // False when what was to be closed must stay open.
    [[nodiscard]] bool AskSavePageOnClose();
    [[nodiscard]] bool AskSaveProjectOnClose();
    [[nodiscard]] bool ClosePage();

    /// The name of the open page's file; empty while it has none.
    QString m_storedPageName;
};

} // namespace tessaro::editor
