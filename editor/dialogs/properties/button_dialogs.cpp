#include "common/model/app_environment.h"
#include "editor/controls/combo_boxes.h"
#include "editor/dialogs/properties/element_dialogs.h"

namespace tessaro::editor {
namespace {

Step AddTextAndColors(PropertyForm& form, QStringView label, TextStyle& style, Color& back)
{
    const Step text = form.Text(label, style.text);
    const Step colors =
        form.PickColors(u"颜色：", {{u"文字颜色", style.color}, {u"背景颜色", back}});
    return [=] { return text() && colors(); };
}

Step AddButtonPicture(PropertyForm& form, ButtonInfo& button, const QString& fillText)
{
    const Step picture = form.Picture(u"图片：", button.picture);
    const Step style = form.Radio(
        u"图片样式：",
        {{u"图标"_s, ButtonPictureStyle::BesideText}, {fillText, ButtonPictureStyle::Fill}},
        button.pictureStyle);
    return [=] { return picture() && style(); };
}

Step AddRequiredPicture(PropertyForm& form, QStringView label, QStringView whenEmpty, int& picture)
{
    const Field field = form.Picture(label, picture);
    return [=] { return Require(field.widget, whenEmpty) && field(); };
}

QStringView NormOCTitle(const P_Element& element)
{
    return RecordOf<ElementInfo_ButtonNormOC>(element).normallyOpen ? u"常开按钮属性编辑"
                                                                    : u"常闭按钮属性编辑";
}

} // namespace

CDlgPropertyButtonMaintain::CDlgPropertyButtonMaintain(P_Element& element)
    : PropertyEditor(element, u"交替按钮属性")
{
    auto& record = RecordOf<ElementInfo_ButtonMaintain>(element);
    SwitchInfo& info = record.visual.info;

    PropertyForm general = AddFields();
    const Step name = general.Name(u"名称：");
    const Step font = general.Font(u"尺寸：", info.offText.font);
    PropertyForm whenOff = AddFields(u"外观( 值为OFF )：");
    const Step offLook = AddTextAndColors(whenOff, u"文字：", info.offText, info.offColor);
    PropertyForm whenOn = AddFields(u"外观( 值为ON )：");
    const Step onLook = AddTextAndColors(whenOn, u"文字：", info.onText, info.onColor);
    PropertyForm access = AddFields(u"读写");
    const Step address = access.Address(u"读写地址：", record.address);
    const Step readOnly = access.ReadOnly(u"只读属性：", record.readOnly);
    const Step level = access.Level(u"用户等级：", record.level);

    const Step shareFont = Write([&info] { info.onText.font = info.offText.font; });
    SetSteps(
        {name, offLook, font, onLook, shareFont, address, readOnly, level, ValidateAndReport()});
}

CDlgPropertyButtonSetValue::CDlgPropertyButtonSetValue(P_Element& element)
    : PropertyEditor(element, u"设值按钮属性编辑")
{
    auto& record = RecordOf<ElementInfo_ButtonSetValue>(element);
    ButtonInfo& button = record.visual.info;

    const Step name = AddFields().Name(u"名称：");
    PropertyForm look = AddFields(u"外观");
    const Step face = AddTextAndColors(look, u"文字：", button.text, button.fillColor);
    const Step font = look.Font(u"尺寸：", button.text.font);
    const Step picture = AddButtonPicture(look, button, u"背景图片"_s);
    PropertyForm access = AddFields(u"写入");
    const Step address = access.Address(u"写入地址：", record.address);
    const Step value = access.Radio(u"写入数据：", {{u"0"_s, false}, {u"1"_s, true}}, record.value);
    const Step level = access.Level(u"用户等级：", record.level);

    SetSteps({name, face, font, picture, address, value, level, ValidateAndReport()});
}

CDlgPropertyButtonGotoPage::CDlgPropertyButtonGotoPage(P_Element& element)
    : PropertyEditor(element, u"页面转换按钮")
{
    auto& record = RecordOf<ElementInfo_ButtonGotoPage>(element);
    ButtonInfo& button = record.visual.info;

    PropertyForm general = AddFields();
    const Step name = general.Name(u"名称：");
    auto* pages = general.Add<CCtrlPageName>(
        u"切换画面：", GetAppEnvironment().GetProjectPageNames(), record.targetPage);
    const Step level = general.Level(u"用户等级：", record.level);
    PropertyForm look = AddFields(u"外观");
    const Step text = look.Text(u"显示文字：", button.text.text);
    const Step font = look.Font(u"尺寸：", button.text.font);
    const Step textColor = look.PickColor(u"文字颜色：", button.text.color);
    const Step fillColor = look.PickColor(u"背景颜色：", button.fillColor);
    const Step picture = AddButtonPicture(look, button, u"背景"_s);

    const Step page = [pages, &record] {
        record.targetPage = pages->Value();
        return Require(pages, u"页面不能为空！");
    };
    SetSteps({name, page, text, textColor, fillColor, picture, font, level, ValidateAndReport()});
}

CDlgPropertyBtnMPicture::CDlgPropertyBtnMPicture(P_Element& element)
    : PropertyEditor(element, u"图片按钮控件属性编辑")
{
    auto& record = RecordOf<ElementInfo_ButtonMPicture>(element);

    const Step name = AddFields().Name(u"名称：");
    PropertyForm look = AddFields(u"图片");
    const Step off =
        AddRequiredPicture(look, u"为OFF时：", u"OFF时的图片不能为空！", record.offPicture);
    const Step on =
        AddRequiredPicture(look, u"为ON时：", u"ON时的图片不能为空！", record.onPicture);
    PropertyForm access = AddFields(u"读写");
    const Step address = access.Address(u"读写地址：", record.address);
    const Step readOnly = access.ReadOnly(u"只读属性：", record.readOnly);
    const Step level = access.Level(u"用户等级：", record.level);

    const Step show = Write([&record] { record.ShowOffPicture(); });
    SetSteps({name, off, on, address, readOnly, level, ValidateAndReport(), show});
}

CDlgPropertyNormOC::CDlgPropertyNormOC(P_Element& element)
    : BandlessPropertyEditor(element, NormOCTitle(element))
{
    auto& record = RecordOf<ElementInfo_ButtonNormOC>(element);
    ButtonInfo& button = record.visual.info;

    PropertyForm form = AddFields();
    const Step name = form.Name(u"名称：");
    const Step face = AddTextAndColors(form, u"外观：", button.text, button.fillColor);
    const Step font = form.Font(u"尺寸：", button.text.font);
    const Step address = form.Address(u"写入地址：", record.address);
    const Step level = form.Level(u"用户等级：", record.level);

    SetSteps({name, face, font, address, level, ValidateAndReport()});
}

} // namespace tessaro::editor
