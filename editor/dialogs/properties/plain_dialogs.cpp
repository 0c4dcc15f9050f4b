#include "editor/dialogs/properties/element_dialogs.h"

namespace tessaro::editor {

CDlgPropertyLabel::CDlgPropertyLabel(P_Element& element)
    : PropertyEditor(element, u"文字属性编辑")
{
    TextStyle& style = RecordOf<ElementInfo_Label>(element).visual.info.text;

    PropertyForm form = AddFields();
    const Step name = form.Name(u"名称：");
    const Step text = form.Lines(u"文字：", style.text);
    const Step font = form.FontWithBold(u"文字大小：", style.font);
    const Step color = form.PickColor(u"文字颜色：", style.color);
    const Step align = form.Align(u"文字对齐：", style.align);

    SetSteps({name, font, color, text, align, ValidateAndReport()});
}

CDlgPropertyPanel::CDlgPropertyPanel(P_Element& element)
    : BandlessPropertyEditor(element, u"面板参数")
{
    PanelInfo& panel = RecordOf<ElementInfo_Panel>(element).visual.info;

    PropertyForm form = AddFields();
    const Step name = form.Name(u"元件名称:");
    const Step fill = form.PickColor(u"背景颜色:", panel.fillColor);
    const Step border = form.PickColor(u"边框颜色:", panel.borderColor);

    SetSteps({fill, border, name, ValidateAndReport()});
}

CDlgPropertyAlarm::CDlgPropertyAlarm(P_Element& element)
    : PropertyEditor(element, u"警报编辑")
{
    PropertyForm form = AddFields();
    const Step name = form.Name(u"元件名称：");
    const Field address = form.Address(u"触发地址：", RecordOf<ElementInfo_Alarm>(element).address);

    SetSteps({[=] { return RequireAddress(address.widget); }, name, address, ValidateAndReport()});
}

AlarmTableEditor::AlarmTableEditor(P_Element& element, TableInfo& table, QStringView title,
                                   QStringView nameLabel)
    : PropertyEditor(element, title)
{
    PropertyForm form = AddFields();
    const Step name = form.Name(nameLabel);
    const Step back = form.PickColor(u"表格背景颜色:", table.backColor);
    const Step itemText = form.PickColor(u"表格文字颜色:", table.itemTextColor);
    const Step headBack = form.PickColor(u"表头背景颜色:", table.headBackColor);
    const Step headText = form.PickColor(u"表头文字颜色:", table.headTextColor);
    form.AddNote(u"如果显示错误提示，请配置 \"警报设置\"");

    const Step recolorTitles = Write([&table] { table.RecolorTitles(); });

    // What makes a table invalid lies in the alarm settings, so it is no reason to stay open.
    SetSteps({back, itemText, headBack, headText, name, recolorTitles});
}

CDlgPropertyAlarmList::CDlgPropertyAlarmList(P_Element& element)
    : AlarmTableEditor(element, RecordOf<ElementInfo_AlarmList>(element).visual.info,
                       u"警报列表编辑", u"名称:")
{
}

CDlgPropertyAlarmHistory::CDlgPropertyAlarmHistory(P_Element& element)
    : AlarmTableEditor(element, RecordOf<ElementInfo_AlarmHistory>(element).visual.info,
                       u"历史警报编辑", u"表格名称:")
{
}

} // namespace tessaro::editor
