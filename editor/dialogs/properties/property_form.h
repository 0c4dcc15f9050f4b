#pragma once

#include "common/model/elements/element.h"
#include "common/model/plc_address.h"
#include "common/visuals/text_style.h"
#include "editor/controls/choices.h"
#include "editor/controls/form.h"
#include "editor/controls/number_edit.h"
#include "editor/controls/picture_name.h"
#include "editor/controls/refusal.h"

#include <functional>

namespace tessaro::editor {

/// One step of OK: it checks a field and writes it into the element at once. One that refuses has
/// told the user why, and gives false.
using Step = std::function<bool()>;

/// A step that cannot fail.
Step Write(std::function<void()> write);

/// A step together with its widget, for a dialog that has more to do with the field.
template <typename Widget>
struct Field {
    bool operator()() const { return step(); }

    Widget* widget;
    Step step;
};

/// A form whose rows are bound to an element. Each function adds a row that shows a property, and
/// gives the step that writes it back.
class PropertyForm : public Form {
public:
    struct CaptionedColor {
        QStringView caption;
        Color& color;
    };

    PropertyForm(Form form, P_Element& element);

    Step Name(QStringView label);
    Step Text(QStringView label, QString& text);
    Step Lines(QStringView label, QString& text);
    Step Align(QStringView label, TextAlign& align);
    Step PickColor(QStringView label, Color& color);
    Step PickColors(QStringView label, std::initializer_list<CaptionedColor> colors);
    Step ReadOnly(QStringView label, bool& readOnly);
    Step Level(QStringView label, int& level);

    /// Font asks for the size alone, and leaves the text as bold as its file made it.
    Step Font(QStringView label, int& font);
    Step FontWithBold(QStringView label, int& font);

    /// The pictures to choose from, and the button that imports another.
    CCtrlPictureName* AddPictureChooser(QStringView label, int picture);
    Field<CCtrlPictureName> Picture(QStringView label, int& picture);

    /// An address and the button that browses for one, by default of the element's data type. A
    /// text that is no address leaves the old address as it is.
    Field<QLineEdit> Address(QStringView label, PlcAddress& address,
                             const std::function<DataTypeMask()>& browseFor = {});

    template <std::integral Integer>
    Step Number(QStringView label, QStringView whenEmpty, Integer& number)
    {
        auto* edit = Add<NumberEdit>(label);
        edit->SetValue(number);
        return [edit, whenEmpty, &number] { return Require(edit, whenEmpty, number); };
    }

    /// A value that no button stands for stays, until one is checked.
    template <typename T>
    Step Radio(QStringView label, const Choices<std::type_identity_t<T>>& choices, T& value)
    {
        auto* group = Add<RadioGroup<T>>(label, choices);
        group->SetValue(value);
        return Write([group, &value] { value = group->Value().value_or(value); });
    }

private:
    P_Element& m_element;
};

bool RequireAddress(QLineEdit* edit);

} // namespace tessaro::editor
