#pragma once

#include "editor/controls/combo_boxes.h"
#include "editor/controls/dialog.h"

class QLineEdit;

namespace tessaro {
class CProject;
}

namespace tessaro::editor {

class CCtrlPickColor;

/// Lets the user pick a project file; empty when that is cancelled.
QString ChooseProjectToOpen(QWidget* parent);

/// Asks for the name and the file of a new project, and before any file is written over. A folder
/// is refused as the file.
class CDlgOpenProject final : public CDlgBase {
public:
    CDlgOpenProject();

    QString GetDialogName() const;

    /// As it was typed, made absolute.
    QString GetPath() const;

private:
    bool Apply() override;
    bool ConfirmOverwriting();
    void Browse();

    QLineEdit* m_name;
    QLineEdit* m_path;
};

/// Asks for one of the project's pages. The name may also be typed, and so be that of none.
class CDlgEnumPage final : public CDlgBase {
public:
    enum class Mode { Select, Delete };

    CDlgEnumPage(Mode mode, const CProject& project);

    QString GetDialogName() const { return m_page->Value(); }

private:
    bool Apply() override;

    CCtrlPageName* m_page;
};

/// Edits the name and the background colour of the project's open page.
class CDlgPropertyPage final : public CDlgBase {
public:
    explicit CDlgPropertyPage(CProject& project);

private:
    bool Apply() override;

    CProject& m_project;
    QLineEdit* m_name;
    CCtrlPickColor* m_color;
};

} // namespace tessaro::editor
