#include "common/model/elements/property_list.h"

#include "common/model/elements/access_property.h"
#include "common/model/elements/record_classes.h"

namespace tessaro {
namespace {

// Runs of properties that several types share.

void Frame(AccessProperty& access, EditInfo& edit)
{
    access.Field(u"background_color", edit.backColor);
    access.Field(u"border_color", edit.borderColor);
    access.Field(u"HAlign", edit.text.align);
}

void Face(AccessProperty& access, ButtonInfo& button)
{
    access.Field(u"text", button.text.text);
    access.Field(u"text_color", button.text.color);
    access.Field(u"font_size", FontIndex{button.text.font});
    access.Field(u"background_color", button.fillColor);
}

void Picture(AccessProperty& access, int& picture, auto& style)
{
    access.Field(u"picture_name", PictureIndex{picture});
    access.Field(u"picture_style", style);
}

void Binding(AccessProperty& access, auto& record)
{
    access.Field(u"security_level", record.level);
    access.Field(u"address", record.address);
    if constexpr (requires { record.readOnly; })
        access.Field(u"read_only", record.readOnly);
}

// Until a value arrives, the element rests at its minimum.
void Range(AccessProperty& access, auto& info)
{
    access.Field(u"min_max_value", NumberPair{info.minimum, info.maximum});
    if constexpr (requires { info.value; }) {
        if (access.IsLoading() && info.minimum < info.maximum)
            info.value = info.minimum;
    }
}

void Bar(AccessProperty& access, BarProperties& bar, PlcAddress& address)
{
    access.Field(u"background_color", bar.backColor);
    Range(access, bar);
    access.Field(u"bar_color", bar.barColor);
    access.Field(u"progress_bar_dir", bar.direction);
    access.Field(u"address", address);
}

// The properties of each type after its name and position, in the order of the file.

void Fields(AccessProperty& access, ElementInfo_Label& label)
{
    TextStyle& text = label.visual.info.text;
    access.Field(u"text", text.text);
    access.Field(u"font_size", FontIndex{text.font});
    access.Field(u"text_color", text.color);
    access.Field(u"HAlign", text.align);
}

void Fields(AccessProperty& access, ElementInfo_Panel& panel)
{
    access.Field(u"background_color", panel.visual.info.fillColor);
    access.Field(u"border_color", panel.visual.info.borderColor);
}

void Fields(AccessProperty& access, ElementInfo_EditNumeric& edit)
{
    EditInfo& info = edit.visual.info;
    if (access.IsLoading())
        info.text.text = u"0"_s;
    access.Field(u"font_size", FontIndex{info.text.font});
    access.Field(u"text_color", info.text.color);
    Frame(access, info);
    Binding(access, edit);
    access.Field(u"data_format", edit.format);
}

void Fields(AccessProperty& access, ElementInfo_EditString& edit)
{
    EditInfo& info = edit.visual.info;
    access.Field(u"text_color", info.text.color);
    access.Field(u"font_size", FontIndex{info.text.font});
    Frame(access, info);
    Binding(access, edit);
}

void Fields(AccessProperty& access, ElementInfo_ButtonMaintain& button)
{
    SwitchInfo& info = button.visual.info;
    access.Field(u"text_0", info.offText.text);
    access.Field(u"text_color_0", info.offText.color);
    access.Field(u"font_size", FontIndex{info.offText.font});
    access.Field(u"background_color_0", info.offColor);
    access.Field(u"text_1", info.onText.text);
    access.Field(u"text_color_1", info.onText.color);
    access.Field(u"background_color_1", info.onColor);
    Binding(access, button);
    if (access.IsLoading())
        info.onText.font = info.offText.font;
}

void Fields(AccessProperty& access, ElementInfo_ButtonSetValue& button)
{
    ButtonInfo& info = button.visual.info;
    Face(access, info);
    Picture(access, info.picture, info.pictureStyle);
    Binding(access, button);
    access.Field(u"value", button.value);
}

void Fields(AccessProperty& access, ElementInfo_ButtonNormOC& button)
{
    ButtonInfo& info = button.visual.info;
    Face(access, info);
    Binding(access, button);
    if (access.IsLoading()) {
        Picture(access, info.picture, info.pictureStyle);
        access.Field(u"value", button.normallyOpen);
    }
}

void Fields(AccessProperty& access, ElementInfo_ButtonGotoPage& button)
{
    ButtonInfo& info = button.visual.info;
    Face(access, info);
    Picture(access, info.picture, info.pictureStyle);
    access.Field(u"security_level", button.level);
    access.Field(u"goto_page", button.targetPage);
}

void Fields(AccessProperty& access, ElementInfo_ButtonMPicture& button)
{
    access.Field(u"picture_off", PictureIndex{button.offPicture});
    access.Field(u"picture_on", PictureIndex{button.onPicture});
    access.Field(u"address", button.address);
    access.Field(u"read_only", button.readOnly);
    access.Field(u"security_level", button.level);
}

void Fields(AccessProperty& access, ElementInfo_Picture& picture)
{
    Picture(access, picture.visual.info.picture, picture.visual.info.mode);
}

void Fields(AccessProperty& access, ElementInfo_MultiPicture& record)
{
    access.PictureMap(u"picture_value_name", record.pictures);
    access.Field(u"picture_style", record.mode);
    access.Field(u"address", record.address);
}

void Fields(AccessProperty& access, ElementInfo_Alarm& alarm)
{
    access.Field(u"address", alarm.address);
}

template <ElementTypeCode Type>
void Fields(AccessProperty& access, ElementInfo_AlarmTable<Type>& table)
{
    TableInfo& info = table.visual.info;
    const Color presetHeadTextColor = info.headTextColor;
    access.Field(u"table_bk_color", info.backColor);
    access.Field(u"table_head_bk_color", info.headBackColor);
    access.Field(u"table_head_text_color", info.headTextColor);
    access.Field(u"table_item_text_color", info.itemTextColor);

    // A colour that somebody chose shows in the titles; otherwise they stay as a new table's are.
    if (info.headTextColor != presetHeadTextColor)
        info.RecolorTitles();
}

void Fields(AccessProperty& access, ElementInfo_InstrBoard& gauge)
{
    InstrBoardInfo& info = gauge.visual.info;
    access.Field(u"text", info.caption);
    access.Field(u"text_color", info.textColor);
    access.Field(u"background_color", info.backColor);
    Range(access, info);
    access.Field(u"min_max_angle", NumberPair{info.startAngle, info.endAngle});
    access.Field(u"scale_count", NumberPair{info.majorTicks, info.minorTicks});
    access.Field(u"address", gauge.address);
}

void Fields(AccessProperty& access, ElementInfo_ProgBar& bar)
{
    Bar(access, bar.visual.info, bar.address);
}

void Fields(AccessProperty& access, ElementInfo_SlideBar& bar)
{
    Bar(access, bar.visual.info, bar.address);
    access.Field(u"security_level", bar.level);
}

void Fields(AccessProperty& access, ElementInfo_Scale& scale)
{
    ScaleInfo& info = scale.visual.info;
    access.Field(u"scale_count", NumberPair{info.majorTicks, info.minorTicks});
    Range(access, info);
    access.Field(u"text_color", info.textColor);
    access.Field(u"scale_dir", info.direction);
}

template <typename Record>
void AllFields(AccessProperty access, Record& record)
{
    // These two read the sides that a position leaves out as 0.
    constexpr bool kStartsFromZero =
        std::is_same_v<Record,
                       ElementInfo_Alarm> || std::is_same_v<Record, ElementInfo_ButtonMPicture>;

    access.Name(record);
    if (kStartsFromZero && access.Offers(u"pos"))
        record.visual.info.rect = {};
    access.Field(u"pos", record.visual.info.rect);
    Fields(access, record);
}

} // namespace

PropertyList SaveProperties(const ElementInfo& record)
{
    PropertyList list{.type = record.GetType()};
    // The fields are named once for both directions; saving only reads them.
    VisitRecord(const_cast<ElementInfo&>(record),
                [&](auto& known) { AllFields(AccessProperty::Saving(list), known); });
    return list;
}

bool LoadProperties(ElementInfo& record, const PropertyList& list)
{
    bool loaded = false;
    WithRecordClass(list.type, [&]<typename Record>(std::type_identity<Record>) {
        auto* known = dynamic_cast<Record*>(&record);
        if (!known)
            return;
        if constexpr (std::is_same_v<Record, ElementInfo_ButtonNormOC>)
            known->normallyOpen = list.type == ElementTypeCode::ButtonNormallyOpen;
        AllFields(AccessProperty::Loading(list), *known);
        loaded = true;
    });
    return loaded;
}

} // namespace tessaro
