#pragma once

#include "common/model/elements/property_list.h"
#include "common/visuals/control_manager.h"
#include "editor/dialogs/properties/property_dialogs.h"
#include "tests/editor/dialogs/dialog_fixture.h"
#include "tests/support/sample/sample_project.h"

namespace tessaro::editor {

/// The sample project, with its page of one element of each type open.
class PropertiesFixture : public DialogFixture {
protected:
    PropertiesFixture() { BuildSampleProject(session, folder.Path()); }

    /// The first element of the type, for one that has no name.
    static P_Element& OfType(ElementTypeCode type)
    {
        for (const auto& control : GetControlManager().Elements()) {
            if (auto& element = dynamic_cast<P_Element&>(*control); element.GetType() == type)
                return element;
        }
        throw std::out_of_range("no element of the type");
    }

    /// Operates an element's dialog, and says whether that reported a change.
    static bool Edit(P_Element& element, const Operate& operate)
    {
        bool changed = false;
        DriveDialog([&] { changed = EditElementProperties(element); }, operate);
        return changed;
    }

    bool Edit(const QString& name, const Operate& operate) const
    {
        return Edit(session.Element(name), operate);
    }

    /// What a page file would hold for an element, each as "name=value".
    QStringList Properties(const QString& name) const
    {
        QStringList texts;
        for (const Property& property : SaveProperties(session.Element(name).GetInfo()).properties)
            texts << property.name + u'=' + property.value;
        return texts;
    }
};

} // namespace tessaro::editor
