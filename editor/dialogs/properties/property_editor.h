#pragma once

#include "common/model/elements/records.h"
#include "editor/controls/dialog.h"
#include "editor/dialogs/properties/property_form.h"

namespace tessaro::editor {

/// The base of the property dialogs. Each adds its fields in the order in which they are shown, and
/// then lists their steps in the order in which OK takes them. The steps work on the element
/// itself: when one refuses, the dialog stays open and what those before it wrote stays written.
class PropertyEditor : public CDlgBase {
public:
    /// Runs the dialog, and says whether it ended with OK or left the element changed all the same.
    bool Edit();

protected:
    PropertyEditor(P_Element& element, QStringView title);

    PropertyForm AddFields();
    PropertyForm AddFields(QStringView group, QBoxLayout* within = nullptr);

    void SetSteps(std::vector<Step> steps) { m_steps = std::move(steps); }

    /// The step that validates the element as a whole.
    Step ValidateAndReport();

private:
    bool Apply() final;

    P_Element& m_element;
    std::vector<Step> m_steps;
};

} // namespace tessaro::editor
