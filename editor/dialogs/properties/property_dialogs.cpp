#include "editor/dialogs/properties/property_dialogs.h"

#include "editor/dialogs/properties/element_dialogs.h"

namespace tessaro::editor {
namespace {

std::unique_ptr<PropertyEditor> CreatePropertyDialog(P_Element& element)
{
    using enum ElementTypeCode;
    using std::make_unique;

    // clang-format off
    switch (element.GetType()) {
    case Label:                return make_unique<CDlgPropertyLabel>(element);
    case Panel:                return make_unique<CDlgPropertyPanel>(element);
    case EditNumeric:          return make_unique<CDlgPropertyEditNumeric>(element);
    case EditString:           return make_unique<CDlgPropertyEditString>(element);
    case ButtonMaintain:       return make_unique<CDlgPropertyButtonMaintain>(element);
    case ButtonSetValue:       return make_unique<CDlgPropertyButtonSetValue>(element);
    case Picture:              return make_unique<CDlgPropertyPicture>(element);
    case MultiPicture:         return make_unique<CDlgPropertyMultiPictures>(element);
    case Alarm:                return make_unique<CDlgPropertyAlarm>(element);
    case ButtonGotoPage:       return make_unique<CDlgPropertyButtonGotoPage>(element);
    case AlarmList:            return make_unique<CDlgPropertyAlarmList>(element);
    case AlarmHistory:         return make_unique<CDlgPropertyAlarmHistory>(element);
    case ButtonMPicture:       return make_unique<CDlgPropertyBtnMPicture>(element);
    case ButtonNormallyOpen:
    case ButtonNormallyClosed: return make_unique<CDlgPropertyNormOC>(element);
    case InstrBoard:           return make_unique<CDlgPropertyInstrBoard>(element);
    case ProgBar:              return make_unique<CDlgPropertyProgBar>(element);
    case SlideBar:             return make_unique<CDlgPropertySlideBar>(element);
    case Scale:                return make_unique<CDlgPropertyScale>(element);
    case None:                 break;
    }
    // clang-format on
    return nullptr;
}

} // namespace

bool EditElementProperties(P_Element& element)
{
    const std::unique_ptr<PropertyEditor> dialog = CreatePropertyDialog(element);
    return dialog && dialog->Edit();
}

} // namespace tessaro::editor
