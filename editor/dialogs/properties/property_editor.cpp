#include "editor/dialogs/properties/property_editor.h"

#include "common/model/elements/property_list.h"

namespace tessaro::editor {

PropertyEditor::PropertyEditor(P_Element& element, QStringView title)
    : CDlgBase(title)
    , m_element(element)
{
}

bool PropertyEditor::Edit()
{
    const PropertyList before = SaveProperties(m_element.GetInfo());
    return Run() || SaveProperties(m_element.GetInfo()) != before;
}

PropertyForm PropertyEditor::AddFields()
{
    return {AddForm(), m_element};
}

PropertyForm PropertyEditor::AddFields(QStringView group, QBoxLayout* within)
{
    return {AddGroup(group, within), m_element};
}

Step PropertyEditor::ValidateAndReport()
{
    return [this] {
        const ValidationCode code = m_element.Validate();
        return code == ValidationCode::Valid || RefuseWithError(ValidationMessage(code));
    };
}

bool PropertyEditor::Apply()
{
    return std::ranges::all_of(m_steps, &Step::operator());
}

} // namespace tessaro::editor
