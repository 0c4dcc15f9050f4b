#include "editor/dialogs/properties/element_dialogs.h"
#include "editor/dialogs/properties/picture_list.h"

namespace tessaro::editor {

CDlgPropertyPicture::CDlgPropertyPicture(P_Element& element)
    : PropertyEditor(element, u"图片属性编辑")
{
    PictureInfo& info = RecordOf<ElementInfo_Picture>(element).visual.info;

    PropertyForm form = AddFields();
    const Step name = form.Name(u"元件名称：");
    const Field picture = form.Picture(u"选择图片：", info.picture);
    const Step mode = form.Radio(u"图片样式：",
                                 {{u"原始尺寸"_s, PictureMode::Centered},
                                  {u"拉伸尺寸"_s, PictureMode::Stretched},
                                  {u"重复显示"_s, PictureMode::Tiled}},
                                 info.mode);

    const Step notEmpty = [names = picture.widget] {
        return names->Value() != kNoPicture || Refuse(names, u"不能选择空图片。");
    };
    SetSteps({name, notEmpty, picture, mode, ValidateAndReport()});
}

CDlgPropertyMultiPictures::CDlgPropertyMultiPictures(P_Element& element)
    : PropertyEditor(element, u"动态图片属性编辑")
{
    auto& record = RecordOf<ElementInfo_MultiPicture>(element);

    PropertyForm general = AddFields();
    const Step name = general.Name(u"名称：");
    const Step address = general.Address(u"读取地址：", record.address);
    const Step mode = general.Radio(
        u"图片样式：",
        {{u"原始尺寸"_s, PictureMode::Centered}, {u"拉伸尺寸"_s, PictureMode::Stretched}},
        record.mode);
    const auto* list = new PictureList(AddFields(u"图片列表"), record.pictures);

    const Step pictures = Write([list, &record] {
        record.pictures = list->Value();
        record.ShowFirstPicture();
    });
    SetSteps({mode, name, address, pictures, ValidateAndReport()});
}

} // namespace tessaro::editor
