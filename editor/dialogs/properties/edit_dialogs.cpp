#include "common/base/numbers.h"
#include "editor/dialogs/properties/data_format_fields.h"
#include "editor/dialogs/properties/element_dialogs.h"

namespace tessaro::editor {
namespace {

constexpr int kLongestText = 255;

Step AddLook(PropertyForm form, EditInfo& edit)
{
    const Step colors = form.PickColors(u"颜色：",
                                        {{u"文字颜色", edit.text.color},
                                         {u"背景颜色", edit.backColor},
                                         {u"边框颜色", edit.borderColor}});
    const Step align = form.Align(u"对齐：", edit.text.align);
    const Step font = form.Font(u"尺寸：", edit.text.font);
    return [=] { return colors() && align() && font(); };
}

std::optional<std::int16_t> ReadTextLength(QLineEdit* edit)
{
    if (!Require(edit, u"文字长度不能为空！"))
        return std::nullopt;
    const auto length = LeadingNumber<std::int64_t>(edit->text());
    if (length >= 1 && length <= kLongestText)
        return static_cast<std::int16_t>(length);
    Refuse(edit, length > kLongestText ? u"文字长度过长！"_s : u"文字长度不能为0！"_s);
    return std::nullopt;
}

} // namespace

CDlgPropertyEditNumeric::CDlgPropertyEditNumeric(P_Element& element)
    : PropertyEditor(element, u"编辑数字框属性")
{
    auto& record = RecordOf<ElementInfo_EditNumeric>(element);

    const Step name = AddFields().Name(u"名称：");
    const Step look = AddLook(AddFields(u"外观"), record.visual.info);
    const DataFormatFields formatFields(AddFields(u"数据格式"), record.format);
    PropertyForm access = AddFields(u"读写");
    const Field address =
        access.Address(u"读写地址:", record.address, [=] { return formatFields.Type(); });
    const Step readOnly = access.ReadOnly(u"只读属性:", record.readOnly);
    const Step level = access.Level(u"用户等级:", record.level);

    const Step format = [=, &record] {
        return formatFields.ReadDataFormat(record.format)
            && (HasSoundRange(record.format)
                || Refuse(address.widget, u"无效的数据格式，是否是最大值<=最小值?"));
    };
    SetSteps({level, format, name, address, readOnly, look, ValidateAndReport()});
}

CDlgPropertyEditString::CDlgPropertyEditString(P_Element& element)
    : PropertyEditor(element, u"文字编辑框")
{
    auto& record = RecordOf<ElementInfo_EditString>(element);

    const Step name = AddFields().Name(u"名称：");
    const Step look = AddLook(AddFields(u"外观"), record.visual.info);
    PropertyForm access = AddFields(u"读写");
    const Step address = access.Address(u"读写地址：", record.address);
    auto* lengthEdit = access.Add<NumberEdit>(u"文字长度：");
    lengthEdit->SetValue(record.address.bit == PlcAddress::kNone ? 0 : record.address.bit & 0xFF);
    const Step readOnly = access.ReadOnly(u"只读属性：", record.readOnly);
    const Step level = access.Level(u"用户等级：", record.level);

    // The length goes where other addresses have their bit. A system variable has no such place.
    const Step addressWithLength = [=, &record] {
        const std::optional<std::int16_t> length = ReadTextLength(lengthEdit);
        if (!length || !address())
            return false;
        if (record.address.address != PlcAddress::kNone)
            record.address.bit = *length;
        return true;
    };
    SetSteps({name, look, addressWithLength, readOnly, level, ValidateAndReport()});
}

} // namespace tessaro::editor
