#pragma once

#include "editor/controls/form.h"

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace tessaro::editor {

/// What every dialog of the editor is built on: a body above a footer with "确定" and "取消". Enter
/// presses the first and Escape the second. It belongs to the window that is active when it is
/// made, and its fields are visited in the order in which they were added.
///
///     Form form = AddGroup(u"外观");
///     m_text = form.Add<QLineEdit>(u"文字：");
///     m_color = form.Add<CCtrlPickColor>(u"颜色：");
class CDlgBase : public QDialog {
public:
    explicit CDlgBase(QStringView title);

    /// Shows the dialog modally, and says whether it ended with OK.
    bool Run();

    void accept() override;
    void setVisible(bool visible) override;

protected:
    /// What OK does. On false the dialog stays open; see refusal.h for telling the user why.
    virtual bool Apply() { return true; }

    /// The column above the footer, for whatever is not a form.
    QBoxLayout& Body() { return *m_body; }

    /// A new form, bare or in a titled frame, at the end of the body or of a layout in it. The
    /// labels of all forms of a dialog get one width.
    Form AddForm(QBoxLayout* within = nullptr);
    Form AddGroup(QStringView title, QBoxLayout* within = nullptr);

    /// A new row at the end of the body, for groups that stand side by side.
    QBoxLayout* AddColumns();

    /// Retitles the footer's buttons. An empty text hides its button.
    void SetButtonTexts(QStringView ok, QStringView cancel = u"取消");
    QPushButton& OkButton() { return *m_ok; }

    void paintEvent(QPaintEvent* event) override;

private:
    void AlignLabels();
    void IndentBareForms();
    void FocusFirstField();

    QBoxLayout* m_body;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace tessaro::editor
