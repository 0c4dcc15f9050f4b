#pragma once

#include "common/model/elements/element_info.h"
#include "common/model/plc_address.h"
#include "common/model/users.h"
#include "common/visuals/kinds/alarm_lamp.h"
#include "common/visuals/kinds/bars.h"
#include "common/visuals/kinds/button.h"
#include "common/visuals/kinds/gauge.h"
#include "common/visuals/kinds/picture.h"
#include "common/visuals/kinds/plain.h"
#include "common/visuals/kinds/scale.h"
#include "common/visuals/kinds/switch.h"
#include "common/visuals/kinds/table.h"

#include <map>

// The record of each type of element. A `level` is the lowest user level that may operate it, and
// pictures are indices of the PicturesManager.

namespace tessaro {

struct ElementInfo_Label : ElementRecord<ElementInfo_Label, ElementTypeCode::Label, P_Label> {};

struct ElementInfo_Panel : ElementRecord<ElementInfo_Panel, ElementTypeCode::Panel, P_Panel> {};

struct ElementInfo_Scale : ElementRecord<ElementInfo_Scale, ElementTypeCode::Scale, P_Scale> {};

struct DataFormat {
    DataTypeMask type = DataTypeMask::Word;
    bool limited = false; ///< whether an entered value must lie within the limits

    // For an unsigned type, their 32 bits are to be read as unsigned.
    std::int32_t minimum = -32767;
    std::int32_t maximum = 32767;

    // Of no effect, but whatever a file holds here goes back into it.
    std::uint8_t style = 0;
    std::uint16_t textLength = 0;

    bool operator==(const DataFormat&) const = default;
};

struct ElementInfo_EditNumeric
    : ElementRecord<ElementInfo_EditNumeric, ElementTypeCode::EditNumeric, P_Edit> {
    DataTypeMask GetAccessType() const override { return format.type; }

    DataFormat format;
    PlcAddress address;
    int level = kLowestUserLevel;
    bool readOnly = false;
};

struct ElementInfo_EditString : ElementRecord<ElementInfo_EditString, ElementTypeCode::EditString,
                                              P_Edit, DataTypeMask::Text> {
    PlcAddress address; ///< its bit is the length of the text
    int level = kLowestUserLevel;
    bool readOnly = false;
};

struct ElementInfo_ButtonMaintain
    : ElementRecord<ElementInfo_ButtonMaintain, ElementTypeCode::ButtonMaintain, P_Switch,
                    DataTypeMask::Bool> {
    PlcAddress address;
    int level = kLowestUserLevel;
    bool readOnly = false;
};

struct ElementInfo_ButtonSetValue
    : ElementRecord<ElementInfo_ButtonSetValue, ElementTypeCode::ButtonSetValue, P_Button,
                    DataTypeMask::Bool> {
    /// The value too.
    void CopyProperties(const ElementInfo_ButtonSetValue& source);

    PlcAddress address;
    int level = kLowestUserLevel;
    bool value = true; ///< what the button writes
};

/// Serves two types: the normally-open and the normally-closed button.
struct ElementInfo_ButtonNormOC
    : ElementRecord<ElementInfo_ButtonNormOC, ElementTypeCode::ButtonNormallyOpen, P_Button,
                    DataTypeMask::Bool> {
    ElementTypeCode GetType() const override;

    /// Whether it is normally open too.
    void CopyProperties(const ElementInfo_ButtonNormOC& source);

    PlcAddress address;
    int level = kLowestUserLevel;
    bool normallyOpen = true;
};

struct ElementInfo_ButtonGotoPage
    : ElementRecord<ElementInfo_ButtonGotoPage, ElementTypeCode::ButtonGotoPage, P_Button> {
    int level = kLowestUserLevel;
    QString targetPage;
};

struct ElementInfo_ButtonMPicture
    : ElementRecord<ElementInfo_ButtonMPicture, ElementTypeCode::ButtonMPicture, P_Picture,
                    DataTypeMask::Bool> {
    /// Both pictures and the state too.
    void CopyProperties(const ElementInfo_ButtonMPicture& source);

    /// Makes the visual show the OFF picture, stretched, as before any value is known.
    void ShowOffPicture();

    PlcAddress address;
    int level = kLowestUserLevel;
    bool readOnly = false;
    int onPicture = kUnknownPicture;
    int offPicture = kUnknownPicture;
    bool state = false; ///< the bit as Runner last saw it
};

struct ElementInfo_Picture
    : ElementRecord<ElementInfo_Picture, ElementTypeCode::Picture, P_Picture> {};

struct ElementInfo_MultiPicture
    : ElementRecord<ElementInfo_MultiPicture, ElementTypeCode::MultiPicture, P_Picture,
                    DataTypeMask::UnsignedWord> {
    /// The mode too, since this one is saved and not the visual's.
    void CopyProperties(const ElementInfo_MultiPicture& source);

    /// Makes the visual show the picture of the smallest value, if there is any, in this mode.
    void ShowFirstPicture();

    PlcAddress address;
    PictureMode mode = PictureMode::Stretched;
    std::map<std::uint16_t, int> pictures; ///< by value
};

struct ElementInfo_InstrBoard : ElementRecord<ElementInfo_InstrBoard, ElementTypeCode::InstrBoard,
                                              P_InstrBoard, DataTypeMask::Word> {
    PlcAddress address;
};

struct ElementInfo_ProgBar
    : ElementRecord<ElementInfo_ProgBar, ElementTypeCode::ProgBar, P_ProgBar, DataTypeMask::Word> {
    PlcAddress address;
};

struct ElementInfo_SlideBar : ElementRecord<ElementInfo_SlideBar, ElementTypeCode::SlideBar,
                                            P_SlideBar, DataTypeMask::Word> {
    PlcAddress address;
    int level = kLowestUserLevel;
};

/// It cannot be named, has no clone (Clone gives null) and takes nothing on Assign.
struct ElementInfo_Alarm
    : ElementRecord<ElementInfo_Alarm, ElementTypeCode::Alarm, P_UIAlarm, DataTypeMask::Bool> {
    std::unique_ptr<UIInfo> Clone() const override { return nullptr; }
    bool SetName(const QString&) override { return false; }

    PlcAddress address;
};

/// It takes nothing on Assign.
template <ElementTypeCode Type>
struct ElementInfo_AlarmTable
    : ElementRecord<ElementInfo_AlarmTable<Type>, Type, P_Table, DataTypeMask::UnsignedWord> {
    void CopyProperties(const ElementInfo_AlarmTable&) {}
};

using ElementInfo_AlarmList = ElementInfo_AlarmTable<ElementTypeCode::AlarmList>;
using ElementInfo_AlarmHistory = ElementInfo_AlarmTable<ElementTypeCode::AlarmHistory>;

} // namespace tessaro
