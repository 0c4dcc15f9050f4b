#include "common/model/elements/records.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/fonts_manager.h"
#include "editor/controls/h_align.h"
#include "editor/controls/pick_color.h"
#include "tests/editor/dialogs/properties/properties_fixture.h"

#include <QComboBox>

namespace tessaro::editor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using PropertyDialogs = PropertiesFixture;

/// What to enter into one field, and the property that it becomes. A colour is "#rrggbb", and a
/// button that is to be checked or a switch that is to be moved right has no text.
struct Entry {
    QStringView field;
    QString text;
    QString property;
};

void Enter(const DialogDriver& dialog, const Entry& entry)
{
    QWidget* widget = &dialog.Find(entry.field);
    if (dynamic_cast<CCtrlPickColor*>(widget))
        dialog.PickColor(entry.field, QColor(entry.text));
    else if (dynamic_cast<CCtrlHAlign*>(widget))
        QTest::mouseClick(widget, Qt::LeftButton, {}, {widget->width() - 8, widget->height() / 2});
    else if (qobject_cast<QAbstractButton*>(widget))
        dialog.Click(entry.field);
    else if (qobject_cast<QComboBox*>(widget))
        dialog.Choose(entry.field, entry.text);
    else
        dialog.Type(entry.field, entry.text);
}

bool Shows(const DialogDriver& dialog, const Entry& entry)
{
    const QWidget* widget = &dialog.Find(entry.field);
    if (const auto* color = dynamic_cast<const CCtrlPickColor*>(widget))
        return color->Value().Opaque() == QColor(entry.text);
    if (const auto* align = dynamic_cast<const CCtrlHAlign*>(widget))
        return align->Value() == TextAlign::Right;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isChecked();
    return dialog.Text(entry.field) == entry.text;
}

struct DialogCase {
    QString element;
    QString title;
    std::vector<Entry> entries;
};

const Entry kLevel{u"用户等级", "4", "security_level=4"};
const Entry kReadOnly{u"只读属性", {}, "read_only=1"};
const Entry kSize{u"尺寸", "24", "font_size=24,0"};
const Entry kText{u"文字", "启 <动>", "text=启 <动>"};
const Entry kInk{u"文字颜色", "#110000", "text_color=4278190097"};
const Entry kFill{u"背景颜色", "#120000", "background_color=4278190098"};
const Entry kPicture{u"图片", "button_green_64.png", "picture_name=button_green_64.png"};
const Entry kMinimum{u"最小值", "7", "min_max_value=7,32767"};
const Entry kMaximum{u"最大值", "32767", "min_max_value=7,32767"};
const Entry kMajor{u"主刻度数", "9", "scale_count=9,4"};
const Entry kMinor{u"次刻度数", "4", "scale_count=9,4"};
const Entry kWord{u"数据地址", "1.2.D119", "address=1.2.D119"};

const DialogCase kDialogs[] = {
    {"标题",
     "文字属性编辑",
     {{u"文字", "一\n二", "text=一\n二"},
      {u"文字大小", "72", "font_size=72,1"},
      kInk,
      {u"文字对齐", {}, "HAlign=2"}}},
    {"Frame", "面板参数", {kFill, {u"边框颜色", "#130000", "border_color=4278190099"}}},
    {"Speed",
     "编辑数字框属性",
     {kInk,
      {u"背景颜色", "#120000", "background_color=18"},
      {u"边框颜色", "#130000", "border_color=19"},
      kSize,
      {u"数据类型", DataTypeName(DataTypeMask::UnsignedDoubleWord), {}},
      {u"最小值", "3000000000", {}},
      {u"最大值", "4294967295", "data_format=16,0,1,3000000000,4294967295"},
      {u"读写地址", "1.2.D118", "address=1.2.D118"},
      kReadOnly,
      kLevel}},
    {"Batch",
     "文字编辑框",
     {{u"对齐", {}, "HAlign=2"},
      {u"读写地址", "@D1000", {}},
      {u"文字长度", "255", "address=@D1000.255"},
      {u"用户等级", "1", "security_level=1"}}},
    {"Run",
     "交替按钮属性",
     {kSize,
      {u"文字", "关了", "text_0=关了"},
      {u"文字颜色", "#110000", "text_color_0=4278190097"},
      {u"背景颜色", "#120000", "background_color_0=4278190098"},
      {u"文字#2", "开了", "text_1=开了"},
      {u"文字颜色#2", "#130000", "text_color_1=4278190099"},
      {u"背景颜色#2", "#140000", "background_color_1=4278190100"},
      {u"读写地址", "1.2.D100.7", "address=1.2.D100.7"},
      kReadOnly,
      kLevel}},
    {"Reset",
     "设值按钮属性编辑",
     {kText,
      kInk,
      kFill,
      kSize,
      kPicture,
      {u"背景图片", {}, "picture_style=1"},
      {u"写入地址", "1.1.C16", "address=1.1.C16"},
      {u"1", {}, "value=1"},
      kLevel}},
    {"Next",
     "页面转换按钮",
     {{u"切换画面", "首页", "goto_page=首页"},
      {u"显示文字", "回", "text=回"},
      kInk,
      kFill,
      kSize,
      kPicture,
      {u"图标", {}, "picture_style=0"},
      kLevel}},
    {"Lamp",
     "图片按钮控件属性编辑",
     {{u"为OFF时", "button_green_64.png", "picture_off=button_green_64.png"},
      {u"为ON时", "空", "picture_on=空"},
      {u"读写地址", "@sec_1", "address=@sec_1"},
      kLevel}},
    {"Jog", "常开按钮属性编辑", {{u"外观", "点动", "text=点动"}, kInk, kFill, kSize, kLevel}},
    {"Stop", "常闭按钮属性编辑", {{u"写入地址", "@D1999.15", "address=@D1999.15"}}},
    {"Logo",
     "图片属性编辑",
     {{u"选择图片", "button_gray_64.png", "picture_name=button_gray_64.png"},
      {u"原始尺寸", {}, "picture_style=0"}}},
    {"State",
     "动态图片属性编辑",
     {{u"读取地址", "@second", "address=@second"}, {u"拉伸尺寸", {}, "picture_style=1"}}},
    {"Gauge",
     "仪表属性编辑器",
     {{u"说明标签", "℃", "text=℃"},
      kInk,
      {u"背景颜色", "#120000", "background_color=18"},
      {u"起始角度", "180", "min_max_angle=180,0"},
      {u"结束角度", "0", {}},
      kMajor,
      kMinor,
      kMinimum,
      kMaximum,
      kWord}},
    {"Tank",
     "进度条编辑器",
     {{u"向右", {}, "progress_bar_dir=1"},
      {u"前景颜色", "#110000", "bar_color=4278190097"},
      kFill,
      kMinimum,
      kMaximum,
      kWord}},
    {"Valve",
     "滑条属性编辑器",
     {{u"向上", {}, "progress_bar_dir=0"},
      {u"滑块颜色", "#110000", "bar_color=4278190097"},
      kFill,
      kMinimum,
      kMaximum,
      kWord,
      kLevel}},
    {"Ruler",
     "刻度编辑器",
     {{u"向下", {}, "scale_dir=3"}, kInk, kMinimum, kMaximum, kMajor, kMinor}},
    {"Active",
     "警报列表编辑",
     {{u"表格背景颜色", "#110000", "table_bk_color=4278190097"},
      {u"表格文字颜色", "#120000", "table_item_text_color=4278190098"}}},
    {"Past",
     "历史警报编辑",
     {{u"表头背景颜色", "#110000", "table_head_bk_color=4278190097"},
      {u"表头文字颜色", "#120000", "table_head_text_color=4278190098"}}},
};

TEST_F(PropertyDialogs, WhatIsEnteredIsSavedAndShownAgain)
{
    OfType(ElementTypeCode::Panel).GetInfo().SetName("Frame");
    for (const auto& [element, title, entries] : kDialogs) {
        SCOPED_TRACE(element.toStdString());
        EXPECT_TRUE(Edit(element, [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Dialog().windowTitle(), title);
            for (const Entry& entry : entries)
                Enter(dialog, entry);
            EXPECT_TRUE(dialog.Ok());
        }));
    }

    ASSERT_TRUE(session.SaveProject() && session.SavePage());
    ASSERT_TRUE(session.OpenProject(folder.Path("sample.tpx")) && session.OpenPage("首页"));

    for (const auto& [element, title, entries] : kDialogs) {
        EXPECT_FALSE(Edit(element, [&](DialogDriver& dialog) {
            for (const Entry& entry : entries) {
                SCOPED_TRACE((element + u' ' + entry.field.toString()).toStdString());
                EXPECT_TRUE(Shows(dialog, entry));
                if (!entry.property.isEmpty()) {
                    EXPECT_THAT(Properties(element), Contains(entry.property));
                }
            }
        }));
    }
}

// Each holds something that its dialog does not offer or would not write so.
TEST_F(PropertyDialogs, OkOnAnUntouchedDialogLosesNothing)
{
    TextStyle& label = RecordOf<ElementInfo_Label>(session.Element("标题")).visual.info.text;
    label = {"一\r\n二\u00A0三", label.color, GetFontsManager().GetFont(13, true)};
    TextStyle& button =
        RecordOf<ElementInfo_ButtonSetValue>(session.Element("Reset")).visual.info.text;
    button = label;
    auto& speed = RecordOf<ElementInfo_EditNumeric>(session.Element("Speed"));
    speed.format = {DataTypeMask::Bool};
    speed.address = ParseAddress(u"1.1.C1").value();
    ASSERT_TRUE(session.SavePage());
    const auto saved = Files();

    for (const auto& control : GetControlManager().Elements()) {
        auto& element = dynamic_cast<P_Element&>(*control);
        const PropertyList before = SaveProperties(element.GetInfo());
        Edit(element, [](DialogDriver& dialog) { EXPECT_TRUE(dialog.Ok()); });
        EXPECT_EQ(SaveProperties(element.GetInfo()), before) << std::hex << element.GetKind();
    }
    ASSERT_TRUE(session.SavePage());
    EXPECT_EQ(Files(), saved);
}

TEST_F(PropertyDialogs, APageThatIsGoneIsNotTakenForOneThatBeginsLikeIt)
{
    RecordOf<ElementInfo_ButtonGotoPage>(session.Element("Next")).targetPage = "页面";
    EXPECT_FALSE(Edit("Next", [](DialogDriver& dialog) { EXPECT_FALSE(dialog.Ok()); }));
    EXPECT_THAT(log.TakeTexts(), ElementsAre("无效的页面名称"));
}

TEST_F(PropertyDialogs, EachRefusalGivesItsTextAndFocus)
{
    const QStringView badAddress = u"地址格式错误";
    const QStringView badRange = u"不合法的极限值，最小值 >= 最大值";
    const std::pair<QString, std::vector<Refusal>> cases[] = {
        {"Gauge",
         {{u"最小值", u"", u"最小值不能为空。"},
          {u"最大值", u"", u"最大值不能为空。"},
          {u"最大值", u"70000", u"请输入 -32768 到 32767 之间的整数！"},
          {u"起始角度", u"", u"最小角度不能为空。"},
          {u"结束角度", u"", u"最大角度不能为空。"},
          {u"主刻度数", u"", u"主刻度不能为空。"},
          {u"次刻度数", u"", u"次刻度不能为空。"},
          {u"起始角度", u"330", u"最大角度等于最小角度", Shown::Error},
          {u"数据地址", u"", u"地址不能为空！"},
          {u"数据地址", u"7.1.R40001", u"无效的地址！"},
          {u"数据地址", u"1.1.R40011", badAddress, Shown::Error}}},
        {"Ruler",
         {{u"最小值", u"500", badRange, Shown::Error},
          {u"主刻度数", u"0", badRange, Shown::Error}}},
        {"Batch",
         {{u"文字长度", u"", u"文字长度不能为空！"},
          {u"文字长度", u"0", u"文字长度不能为0！"},
          {u"文字长度", u"256", u"文字长度过长！"},
          {u"文字长度", u"99999999999999999999999", u"文字长度过长！"},
          {u"文字长度", u"40", badAddress, Shown::Error}}},
        {"Speed", {{u"最大值", u"2147483648", u"请输入 -2147483648 到 2147483647 之间的整数！"}}},
        {"Reset", {{u"写入地址", u"@sec_1", badAddress, Shown::Error}}},
        {"Next",
         {{u"切换画面", u"", u"页面不能为空！"},
          {u"切换画面", u"别处", u"无效的页面名称", Shown::Error}}},
    };
    for (const auto& [element, refusals] : cases) {
        SCOPED_TRACE(element.toStdString());
        RecordOf<ElementInfo_InstrBoard>(session.Element("Gauge")).visual.info.minimum = 0;
        Edit(element, [&](DialogDriver& dialog) {
            ExpectRefusals(dialog, refusals);
            EXPECT_TRUE(dialog.Ok());
        });
    }
}

TEST_F(PropertyDialogs, NamesAreTrimmedUniqueAndWellFormed)
{
    P_Element& label = session.Element("标题");
    Edit(label, [&](DialogDriver& dialog) {
        for (const QStringView name : {u"Speed", u"1号"}) {
            dialog.Type(u"名称", name);
            EXPECT_FALSE(dialog.Ok());
        }
        dialog.Type(u"名称", u" 一号 ");
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_THAT(log.TakeTexts(),
                ElementsAre("元件名称已经存在，请换其它名称！",
                            "元件名称包含非法字符.\n第一个字符必须为字母，"
                            "后面可以为字母/数字/下划线等！"));
    EXPECT_EQ(GetControlManager().FindByName("一号"), &label);

    Edit(label, [](DialogDriver& dialog) {
        dialog.Type(u"名称", u"  ");
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_EQ(GetControlManager().FindByName("一号"), nullptr);
}

// It can bear no name, so the address is what there is to check first.
TEST_F(PropertyDialogs, TheAlarmElementAsksForItsAddressBeforeItsName)
{
    const auto alarm = []() -> P_Element& { return OfType(ElementTypeCode::Alarm); };
    EXPECT_TRUE(Edit(alarm(), [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Dialog().windowTitle(), "警报编辑");
        dialog.Type(u"元件名称", u"Siren");
        ExpectRefusals(dialog, {{u"触发地址", u"", u"地址不能为空！"}});
        EXPECT_FALSE(dialog.Ok());
        EXPECT_THAT(log.TakeTexts(),
                    ElementsAre("元件名称包含非法字符.\n第一个字符必须为字母，"
                                "后面可以为字母/数字/下划线等！"));
        dialog.Type(u"元件名称", u"");
        ExpectRefusals(dialog, {{u"触发地址", u"7.1.M1", u"无效的地址！"}});
        dialog.Type(u"触发地址", u"2.1.M105");
        EXPECT_TRUE(dialog.Ok());
    }));

    ASSERT_TRUE(session.SaveProject() && session.SavePage());
    ASSERT_TRUE(session.OpenProject(folder.Path("sample.tpx")) && session.OpenPage("首页"));
    EXPECT_THAT(SaveProperties(alarm().GetInfo()).properties,
                Contains(Property{"address", "2.1.M105"}));
    Edit(alarm(), [](DialogDriver& dialog) { EXPECT_EQ(dialog.Text(u"触发地址"), "2.1.M105"); });
}

TEST_F(PropertyDialogs, ARefusedAddressKeepsTheOldOneAndEarlierFieldsCountAsAChange)
{
    const Refusal rubbish{u"读写地址", u"rubbish", u"无效的地址！"};
    EXPECT_FALSE(Edit("Run", [&](DialogDriver& dialog) { ExpectRefusals(dialog, {rubbish}); }));
    EXPECT_TRUE(Edit("Run", [&](DialogDriver& dialog) {
        dialog.Type(u"文字", u"歇");
        dialog.Choose(u"用户等级", u"1");
        ExpectRefusals(dialog, {rubbish});
    }));
    EXPECT_THAT(Properties("Run"),
                testing::IsSupersetOf({"text_0=歇", "address=1.1.C1", "security_level=5"}));
}

TEST_F(PropertyDialogs, TheRangeFollowsTheDataTypeAndSoDoesBrowsing)
{
    Edit("Speed", [&](DialogDriver& dialog) {
        const auto range = [&] { return dialog.Text(u"最小值") + u'~' + dialog.Text(u"最大值"); };
        EXPECT_EQ(range(), "-10~70000");
        dialog.Click(u"限制数据范围");
        EXPECT_EQ(range(), "~");
        EXPECT_FALSE(dialog.Find(u"最小值").isEnabled());
        dialog.Click(u"限制数据范围");
        EXPECT_EQ(range(), "-2147483647~2147483647");
        dialog.Choose(u"数据类型", DataTypeName(DataTypeMask::UnsignedWord));
        EXPECT_EQ(range(), "0~65535");

        ExpectRefusals(dialog, {{u"最大值", u"70000", u"请输入 0 到 65535 之间的整数！"}});
        dialog.Type(u"最小值", u"65535");
        ExpectRefused(dialog, u"无效的数据格式，是否是最大值<=最小值?", u"读写地址");

        dialog.Open(u"浏览...", [](DialogDriver& picker) {
            EXPECT_THAT(picker.Rows(u"ranges"),
                        ElementsAre("1|1.1.R[40001~40010]", "2|1.2.D[100~119]"));
            picker.ClickCell(u"ranges", 1);
            EXPECT_TRUE(picker.Ok());
        });
        EXPECT_EQ(dialog.Text(u"读写地址"), "1.2.D100");
    });
}

} // namespace
} // namespace tessaro::editor
