#pragma once

#include "editor/dialogs/properties/property_editor.h"

// The dialog of each type of element. All there is to one is the constructor that lays it out.

namespace tessaro::editor {

/// For the two dialogs whose buttons stand on the plain background.
struct BandlessPropertyEditor : PropertyEditor {
    using PropertyEditor::PropertyEditor;
    void paintEvent(QPaintEvent*) override {}
};

/// What the dialogs of the two alarm tables share.
struct AlarmTableEditor : PropertyEditor {
    AlarmTableEditor(P_Element& element, TableInfo& table, QStringView title,
                     QStringView nameLabel);
};

// plain_dialogs.cpp

struct CDlgPropertyLabel : PropertyEditor {
    explicit CDlgPropertyLabel(P_Element& element);
};

struct CDlgPropertyPanel : BandlessPropertyEditor {
    explicit CDlgPropertyPanel(P_Element& element);
};

struct CDlgPropertyAlarm : PropertyEditor {
    explicit CDlgPropertyAlarm(P_Element& element);
};

struct CDlgPropertyAlarmList : AlarmTableEditor {
    explicit CDlgPropertyAlarmList(P_Element& element);
};

struct CDlgPropertyAlarmHistory : AlarmTableEditor {
    explicit CDlgPropertyAlarmHistory(P_Element& element);
};

// edit_dialogs.cpp

struct CDlgPropertyEditNumeric : PropertyEditor {
    explicit CDlgPropertyEditNumeric(P_Element& element);
};

struct CDlgPropertyEditString : PropertyEditor {
    explicit CDlgPropertyEditString(P_Element& element);
};

// button_dialogs.cpp

struct CDlgPropertyButtonMaintain : PropertyEditor {
    explicit CDlgPropertyButtonMaintain(P_Element& element);
};

struct CDlgPropertyButtonSetValue : PropertyEditor {
    explicit CDlgPropertyButtonSetValue(P_Element& element);
};

struct CDlgPropertyButtonGotoPage : PropertyEditor {
    explicit CDlgPropertyButtonGotoPage(P_Element& element);
};

struct CDlgPropertyBtnMPicture : PropertyEditor {
    explicit CDlgPropertyBtnMPicture(P_Element& element);
};

struct CDlgPropertyNormOC : BandlessPropertyEditor {
    explicit CDlgPropertyNormOC(P_Element& element);
};

// picture_dialogs.cpp

struct CDlgPropertyPicture : PropertyEditor {
    explicit CDlgPropertyPicture(P_Element& element);
};

struct CDlgPropertyMultiPictures : PropertyEditor {
    explicit CDlgPropertyMultiPictures(P_Element& element);
};

// instrument_dialogs.cpp

struct CDlgPropertyInstrBoard : PropertyEditor {
    explicit CDlgPropertyInstrBoard(P_Element& element);
};

struct CDlgPropertyProgBar : PropertyEditor {
    explicit CDlgPropertyProgBar(P_Element& element);
};

struct CDlgPropertySlideBar : PropertyEditor {
    explicit CDlgPropertySlideBar(P_Element& element);
};

struct CDlgPropertyScale : PropertyEditor {
    explicit CDlgPropertyScale(P_Element& element);
};

} // namespace tessaro::editor
