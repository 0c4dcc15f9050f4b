#include "editor/dialogs/properties/element_dialogs.h"

namespace tessaro::editor {
namespace {

Step AddRange(PropertyForm& form, auto& info)
{
    const Step minimum = form.Number(u"最小值：", u"最小值不能为空。", info.minimum);
    const Step maximum = form.Number(u"最大值：", u"最大值不能为空。", info.maximum);
    return [=] { return minimum() && maximum(); };
}

Step AddTicks(PropertyForm& form, auto& info)
{
    const Step major = form.Number(u"主刻度数：", u"主刻度不能为空。", info.majorTicks);
    const Step minor = form.Number(u"次刻度数：", u"次刻度不能为空。", info.minorTicks);
    return [=] { return major() && minor(); };
}

Step AddBarDirection(PropertyForm& form, BarProperties& bar)
{
    return form.Radio(u"增长方向：",
                      {{u"向右"_s, BarDirection::Right}, {u"向上"_s, BarDirection::Up}},
                      bar.direction);
}

} // namespace

CDlgPropertyInstrBoard::CDlgPropertyInstrBoard(P_Element& element)
    : PropertyEditor(element, u"仪表属性编辑器")
{
    auto& record = RecordOf<ElementInfo_InstrBoard>(element);
    InstrBoardInfo& gauge = record.visual.info;

    const Step name = AddFields().Name(u"元件名称：");
    QBoxLayout* columns = AddColumns();
    PropertyForm look = AddFields(u"外观", columns);
    const Step caption = look.Text(u"说明标签：", gauge.caption);
    const Step textColor = look.PickColor(u"文字颜色：", gauge.textColor);
    const Step backColor = look.PickColor(u"背景颜色：", gauge.backColor);
    PropertyForm dial = AddFields(u"刻度", columns);
    const Step start = dial.Number(u"起始角度：", u"最小角度不能为空。", gauge.startAngle);
    const Step end = dial.Number(u"结束角度：", u"最大角度不能为空。", gauge.endAngle);
    const Step ticks = AddTicks(dial, gauge);
    PropertyForm data = AddFields(u"数据");
    const Step range = AddRange(data, gauge);
    const Step address = data.Address(u"数据地址：", record.address);

    SetSteps({name, textColor, caption, backColor, range, start, end, ticks, address,
              ValidateAndReport()});
}

CDlgPropertyProgBar::CDlgPropertyProgBar(P_Element& element)
    : PropertyEditor(element, u"进度条编辑器")
{
    auto& record = RecordOf<ElementInfo_ProgBar>(element);
    BarProperties& bar = record.visual.info;

    const Step name = AddFields().Name(u"元件名称：");
    PropertyForm look = AddFields(u"外观");
    const Step direction = AddBarDirection(look, bar);
    const Step barColor = look.PickColor(u"前景颜色：", bar.barColor);
    const Step backColor = look.PickColor(u"背景颜色：", bar.backColor);
    PropertyForm data = AddFields(u"数据");
    const Step range = AddRange(data, bar);
    const Step address = data.Address(u"数据地址：", record.address);

    const Step preview = Write([&bar] { ResetPreviewValue(bar); });
    SetSteps({name, direction, barColor, backColor, range, preview, address, ValidateAndReport()});
}

CDlgPropertySlideBar::CDlgPropertySlideBar(P_Element& element)
    : PropertyEditor(element, u"滑条属性编辑器")
{
    auto& record = RecordOf<ElementInfo_SlideBar>(element);
    BarProperties& bar = record.visual.info;

    const Step name = AddFields().Name(u"元件名称：");
    PropertyForm look = AddFields(u"外观");
    const Step direction = AddBarDirection(look, bar);
    const Step trackColor = look.PickColor(u"背景颜色：", bar.backColor);
    const Step thumbColor = look.PickColor(u"滑块颜色：", bar.barColor);
    PropertyForm data = AddFields(u"数据");
    const Step range = AddRange(data, bar);
    const Step address = data.Address(u"数据地址：", record.address);
    const Step level = data.Level(u"用户等级：", record.level);

    SetSteps({name, direction, trackColor, thumbColor, range, address, level, ValidateAndReport()});
}

CDlgPropertyScale::CDlgPropertyScale(P_Element& element)
    : PropertyEditor(element, u"刻度编辑器")
{
    ScaleInfo& scale = RecordOf<ElementInfo_Scale>(element).visual.info;

    PropertyForm form = AddFields();
    const Step name = form.Name(u"元件名称：");
    const Step direction = form.Radio(u"排列方向：",
                                      {{u"向左"_s, ScaleDirection::Left},
                                       {u"向右"_s, ScaleDirection::Right},
                                       {u"向上"_s, ScaleDirection::Up},
                                       {u"向下"_s, ScaleDirection::Down}},
                                      scale.direction);
    const Step textColor = form.PickColor(u"文字颜色：", scale.textColor);
    const Step range = AddRange(form, scale);
    const Step ticks = AddTicks(form, scale);

    SetSteps({name, direction, textColor, range, ticks, ValidateAndReport()});
}

} // namespace tessaro::editor
