#pragma once

#include "common/ladder/element.h"
#include "editor/controls/dialog.h"

class QLineEdit;

namespace tessaro::editor {

/// The dialog for the text of a contact or a coil. It only stores the text: whether that is valid
/// shows in the diagram afterwards.
class LDPropertyEditor : public CDlgBase {
public:
    LDPropertyEditor(LdElement& element, QStringView title, QStringView label = {});

    /// Runs the dialog just below a point of the screen, or as near to that as it fits.
    bool Edit(QPoint point);

protected:
    QLineEdit& Expression() const { return *m_expression; }

private:
    bool Apply() override;

    LdElement& m_element;
    QLineEdit* m_expression;
};

/// Lets the user edit the element in the dialog of its kind; false when that was cancelled. Lines
/// and edges have nothing to edit, and pass at once.
bool EditLdElement(LdElement& element, QPoint point);

} // namespace tessaro::editor
