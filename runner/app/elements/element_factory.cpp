#include "runner/app/elements/element_factory.h"

#include "runner/app/elements/alarm_lists.h"
#include "runner/app/elements/buttons.h"
#include "runner/app/elements/edits.h"
#include "runner/app/elements/indicators.h"

namespace tessaro::runner {
namespace {

using PRElement_Label = PRElement_<ElementInfo_Label>;
using PRElement_Panel = PRElement_<ElementInfo_Panel>;
using PRElement_Picture = PRElement_<ElementInfo_Picture>;
using PRElement_Scale = PRElement_<ElementInfo_Scale>;

std::unique_ptr<PRElement> CreateMomentaryButton(const ElementServices& services, bool normallyOpen)
{
    auto button = std::make_unique<PRElement_ButtonNormOC>(services);
    button->GetInfo().normallyOpen = normallyOpen;
    return button;
}

} // namespace

std::unique_ptr<PRElement> CreateRuntimeElement(ElementTypeCode type,
                                                const ElementServices& services)
{
    using enum ElementTypeCode;
    using std::make_unique;

    // clang-format off
    switch (type) {
    case Label:                return make_unique<PRElement_Label>(services);
    case Panel:                return make_unique<PRElement_Panel>(services);
    case Picture:              return make_unique<PRElement_Picture>(services);
    case Scale:                return make_unique<PRElement_Scale>(services);
    case EditNumeric:          return make_unique<PRElement_EditNumeric>(services);
    case EditString:           return make_unique<PRElement_EditString>(services);
    case ButtonMaintain:       return make_unique<PRElement_ButtonMaintain>(services);
    case ButtonMPicture:       return make_unique<PRElement_ButtonMPicture>(services);
    case ButtonSetValue:       return make_unique<PRElement_ButtonSetValue>(services);
    case ButtonNormallyOpen:   return CreateMomentaryButton(services, true);
    case ButtonNormallyClosed: return CreateMomentaryButton(services, false);
    case ButtonGotoPage:       return make_unique<PRElement_ButtonGotoPage>(services);
    case MultiPicture:         return make_unique<PRElement_MultiPicture>(services);
    case InstrBoard:           return make_unique<PRElement_InstrBoard>(services);
    case ProgBar:              return make_unique<PRElement_ProgBar>(services);
    case SlideBar:             return make_unique<PRElement_SlideBar>(services);
    case AlarmList:            return make_unique<PRElement_ActiveAlarm>(services);
    case AlarmHistory:         return make_unique<PRElement_AlarmHistory>(services);
    case Alarm:
    case None:                 break;
    }
    // clang-format on
    return nullptr;
}

} // namespace tessaro::runner
