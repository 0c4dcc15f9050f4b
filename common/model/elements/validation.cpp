#include "common/model/elements/validation.h"

#include "common/model/alarm_settings.h"
#include "common/model/app_environment.h"
#include "common/model/elements/record_classes.h"

#include <algorithm>

namespace tessaro {
namespace {

using enum ValidationCode;

// The single tests.

ValidationCode Require(bool condition, ValidationCode failure)
{
    return condition ? Valid : failure;
}

ValidationCode FirstOf(std::initializer_list<ValidationCode> codes)
{
    const auto* failure = std::ranges::find_if(codes, [](auto code) { return code != Valid; });
    return failure == codes.end() ? Valid : *failure;
}

ValidationCode CheckAddress(const DataSet& dataSet, const PlcAddress& address, DataTypeMask type,
                            bool readOnly)
{
    const auto system = readOnly ? SystemVariables::Allowed : SystemVariables::Refused;
    return Require(CheckAddressAccess(dataSet, address, GetChannelInfoManager(), type, system),
                   BadAddress);
}

template <typename Record>
ValidationCode CheckPageAddress(const Record& record, bool readOnly)
{
    return CheckAddress(GetAppEnvironment().PageDataSet(), record.address, record.GetAccessType(),
                        readOnly);
}

ValidationCode CheckBackgroundAddress(const PlcAddress& address, DataTypeMask type)
{
    return CheckAddress(GetAppEnvironment().BackgroundDataSet(), address, type, true);
}

ValidationCode CheckPicture(int picture)
{
    return Require(GetPicturesManager().IsValidPicture(picture), BadPicture);
}

template <typename Info>
ValidationCode CheckRange(const Info& info)
{
    return Require(info.minimum < info.maximum, BadRange);
}

template <typename Record, typename... Classes>
concept OneOf = (std::same_as<Record, Classes> || ...);

// The rules of each type.

ValidationCode Validate(const OneOf<ElementInfo_Label, ElementInfo_Panel> auto&)
{
    return Valid;
}

ValidationCode Validate(const ElementInfo_Scale& scale)
{
    return FirstOf(
        {CheckRange(scale.visual.info), Require(scale.visual.info.majorTicks != 0, BadRange)});
}

template <OneOf<ElementInfo_EditNumeric, ElementInfo_EditString, ElementInfo_ButtonMaintain> Record>
ValidationCode Validate(const Record& record)
{
    return CheckPageAddress(record, record.readOnly);
}

ValidationCode Validate(const ElementInfo_ButtonSetValue& button)
{
    return FirstOf({CheckPageAddress(button, false), CheckPicture(button.visual.info.picture)});
}

ValidationCode Validate(const ElementInfo_ButtonNormOC& button)
{
    return CheckPageAddress(button, false);
}

ValidationCode Validate(const ElementInfo_ButtonGotoPage& button)
{
    const QString& page = button.targetPage;
    const bool exists = !page.isEmpty() && GetAppEnvironment().GetProjectPageNames().contains(page);
    return FirstOf({CheckPicture(button.visual.info.picture), Require(exists, BadPage)});
}

ValidationCode Validate(const ElementInfo_ButtonMPicture& button)
{
    return FirstOf({CheckPageAddress(button, button.readOnly), CheckPicture(button.onPicture),
                    CheckPicture(button.offPicture)});
}

ValidationCode Validate(const ElementInfo_Picture& picture)
{
    return CheckPicture(picture.visual.info.picture);
}

ValidationCode Validate(const ElementInfo_MultiPicture& record)
{
    ValidationCode code = CheckPageAddress(record, true);
    for (const auto& [value, picture] : record.pictures)
        code = FirstOf({code, CheckPicture(picture)});
    return code;
}

ValidationCode Validate(const ElementInfo_InstrBoard& gauge)
{
    const InstrBoardInfo& info = gauge.visual.info;
    return FirstOf({CheckPageAddress(gauge, true), CheckRange(info),
                    Require(info.startAngle != info.endAngle, BadAngles)});
}

ValidationCode Validate(const OneOf<ElementInfo_ProgBar, ElementInfo_SlideBar> auto& bar)
{
    return FirstOf({CheckPageAddress(bar, true), CheckRange(bar.visual.info)});
}

ValidationCode Validate(const ElementInfo_Alarm& alarm)
{
    return CheckBackgroundAddress(alarm.address, alarm.GetAccessType());
}

template <ElementTypeCode Type>
ValidationCode Validate(const ElementInfo_AlarmTable<Type>& table)
{
    ValidationCode code = Valid;
    for (const AlarmSource& source : GetAlarmSettings().sources)
        code = FirstOf({code, CheckBackgroundAddress(source.address, table.GetAccessType())});
    return code;
}

} // namespace

ValidationCode ValidateRecord(const ElementInfo& record)
{
    ValidationCode code = Valid;
    VisitRecord(record, [&](const auto& known) { code = Validate(known); });
    return code;
}

QString ValidationMessage(ValidationCode code)
{
    switch (code) {
    case Valid:
        return u"验证通过"_s;
    case BadAddress:
        return u"地址格式错误"_s;
    case BadPicture:
        return u"图片错误"_s;
    case BadPage:
        return u"无效的页面名称"_s;
    case BadRange:
        return u"不合法的极限值，最小值 >= 最大值"_s;
    case BadAngles:
        return u"最大角度等于最小角度"_s;
    }
    return u"未知错误"_s;
}

} // namespace tessaro
