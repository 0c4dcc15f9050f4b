#pragma once

#include "common/model/elements/records.h"

#include <type_traits>

// The one place that knows which record class goes with which type. What differs from type to type
// is written as overloads on the records, and reached through here.

namespace tessaro {

/// Calls `action` with the std::type_identity of the type's record, or not at all for a number that
/// is no type of element.
template <typename Action>
void WithRecordClass(ElementTypeCode type, Action action)
{
    using enum ElementTypeCode;
    using std::type_identity;

    // clang-format off
    switch (type) {
    case Label:                return action(type_identity<ElementInfo_Label>());
    case Panel:                return action(type_identity<ElementInfo_Panel>());
    case EditNumeric:          return action(type_identity<ElementInfo_EditNumeric>());
    case EditString:           return action(type_identity<ElementInfo_EditString>());
    case ButtonMaintain:       return action(type_identity<ElementInfo_ButtonMaintain>());
    case ButtonSetValue:       return action(type_identity<ElementInfo_ButtonSetValue>());
    case Picture:              return action(type_identity<ElementInfo_Picture>());
    case MultiPicture:         return action(type_identity<ElementInfo_MultiPicture>());
    case Alarm:                return action(type_identity<ElementInfo_Alarm>());
    case ButtonGotoPage:       return action(type_identity<ElementInfo_ButtonGotoPage>());
    case AlarmList:            return action(type_identity<ElementInfo_AlarmList>());
    case AlarmHistory:         return action(type_identity<ElementInfo_AlarmHistory>());
    case ButtonMPicture:       return action(type_identity<ElementInfo_ButtonMPicture>());
    case ButtonNormallyOpen:
    case ButtonNormallyClosed: return action(type_identity<ElementInfo_ButtonNormOC>());
    case InstrBoard:           return action(type_identity<ElementInfo_InstrBoard>());
    case ProgBar:              return action(type_identity<ElementInfo_ProgBar>());
    case SlideBar:             return action(type_identity<ElementInfo_SlideBar>());
    case Scale:                return action(type_identity<ElementInfo_Scale>());
    case None:                 return;
    }
    // clang-format on
}

/// Calls `visitor` with the record as its own class.
template <typename Info, typename Visitor>
requires std::is_same_v<std::remove_const_t<Info>, ElementInfo>
void VisitRecord(Info& record, Visitor visitor)
{
    WithRecordClass(record.GetType(), [&]<typename Record>(std::type_identity<Record>) {
        using Target = std::conditional_t<std::is_const_v<Info>, const Record, Record>;
        visitor(static_cast<Target&>(record));
    });
}

} // namespace tessaro
