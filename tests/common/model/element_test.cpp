#include "common/model/alarm_settings.h"
#include "common/model/elements/property_list.h"
#include "common/model/elements/records.h"
#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"
#include "tests/support/folders.h"
#include "tests/support/sample/sample_project.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using enum ElementTypeCode;

class Elements : public testing::Test {
protected:
    Elements() { BuildSampleProject(session, folder.Path()); }

    template <typename Record>
    Record& Get(const QString& name)
    {
        return RecordOf<Record>(session.Element(name));
    }

    ScratchFolder folder;
    PlainSession session;
};

QString ValueOf(const P_Element& element, const QString& name)
{
    const PropertyList list = SaveProperties(element.GetInfo());
    const auto found = std::ranges::find(list.properties, name, &Property::name);
    return found == list.properties.end() ? "absent" : found->value;
}

TEST_F(Elements, StartWithTheSizeAndTextOfTheirType)
{
    const std::tuple<int, QString, QString> cases[] = {
        {0x8004, "0,0,50,40", "置 ON"},  {0xC004, "0,0,80,26", "换页"},
        {0x10004, "0,0,50,40", "常开"},  {0x11004, "0,0,50,40", "常闭"},
        {0xF004, "0,0,64,64", "absent"}, {0xE008, "0,0,400,200", "absent"},
    };
    for (const auto& [type, position, text] : cases) {
        const auto element = CreateElement(static_cast<ElementTypeCode>(type));
        EXPECT_EQ(element->GetKind(), type);
        EXPECT_EQ(ValueOf(*element, "pos"), position);
        EXPECT_EQ(ValueOf(*element, "text"), text);
        EXPECT_FALSE(element->IsValid());
    }
    EXPECT_EQ(CreateElement(static_cast<ElementTypeCode>(0x4004)), nullptr);
}

TEST_F(Elements, ACloneLooksTheSameButIsBoundToNothing)
{
    for (const auto& control : GetControlManager().Elements()) {
        const auto& element = static_cast<P_Element&>(*control);
        SCOPED_TRACE(element.GetKind());
        const auto clone = element.CloneElement();
        const bool isTable = element.GetType() == AlarmList || element.GetType() == AlarmHistory;
        EXPECT_EQ(clone->GetType(), element.GetType());
        EXPECT_EQ(clone->GetRect(), (isTable ? Rect{0, 0, 400, 200} : element.GetRect()));
        EXPECT_EQ(GetElementName(*clone), "");
        for (const QString look :
             {"font_size", "background_color", "picture_name", "picture_style", "value"})
            EXPECT_EQ(ValueOf(*clone, look), ValueOf(element, look));

        const auto fresh = CreateElement(element.GetType());
        for (const QString binding : {"address", "security_level", "goto_page", "data_format"})
            EXPECT_EQ(ValueOf(*clone, binding), ValueOf(*fresh, binding));
    }
    EXPECT_EQ(ValueOf(*session.Element("Reset").CloneElement(), "text"), "置 ON");
}

TEST_F(Elements, ARecordsCloneHasItsBindingButAssignLeavesThatAlone)
{
    const auto& speed = Get<ElementInfo_EditNumeric>("Speed");
    const std::unique_ptr<UIInfo> copy = speed.Clone();
    const auto& clone = dynamic_cast<ElementInfo_EditNumeric&>(*copy);
    EXPECT_EQ(clone.address, speed.address);
    EXPECT_EQ(clone.format, speed.format);
    EXPECT_EQ(clone.visual.GetRect(), speed.visual.GetRect());
    EXPECT_EQ(clone.GetName(), "");

    auto& other = RecordOf<ElementInfo_EditNumeric>(session.Place(EditNumeric, "Other"));
    other.Assign(speed);
    EXPECT_EQ(other.visual.info.text, speed.visual.info.text);
    EXPECT_EQ(other.visual.GetRect(), (Rect{0, 0, 120, 40}));
    EXPECT_EQ(other.GetName(), "Other");
    EXPECT_EQ(other.address, PlcAddress{});

    ElementInfo_ButtonMPicture button;
    button.Assign(Get<ElementInfo_ButtonMPicture>("Lamp"));
    EXPECT_EQ(GetPicturesManager().GetPictureName(button.onPicture), "button_green_64.png");

    ElementInfo_Alarm alarm;
    EXPECT_FALSE(alarm.SetName("Bell"));
    EXPECT_EQ(alarm.Clone(), nullptr);
}

TEST_F(Elements, ValidationNamesTheFirstFault)
{
    using enum ValidationCode;
    const std::tuple<QString, std::vector<Property>, ValidationCode> cases[] = {
        {"Speed", {{"address", "1.1.R40010"}}, BadAddress}, // the second word is not polled
        {"Speed", {{"address", "1.1.R40101"}}, BadAddress}, // polled by the background only
        {"Speed", {{"address", "@year"}}, BadAddress},
        {"Speed", {{"address", "@year"}, {"read_only", "1"}}, Valid},
        {"Batch", {{"address", "1.1.C1.4"}}, BadAddress},
        {"Run", {{"address", "@sec_1"}}, BadAddress},
        {"Run", {{"address", "@sec_1"}, {"read_only", "1"}}, Valid},
        {"Jog", {{"address", "@sec_1"}}, BadAddress},
        {"Reset", {{"address", "@sec_1"}, {"picture_name", ""}}, BadAddress},
        {"Reset", {{"picture_name", ""}}, BadPicture},
        {"Lamp", {{"read_only", "0"}}, BadAddress},
        {"Lamp", {{"picture_on", "gone.png"}}, BadPicture},
        {"Lamp", {{"picture_off", "gone.png"}}, BadPicture},
        {"Next", {{"goto_page", ""}, {"picture_name", ""}}, BadPicture},
        {"Next", {{"goto_page", ""}}, BadPage},
        {"Next", {{"goto_page", "页面_2"}}, BadPage},
        {"State", {{"picture_value_name", "7,gone.png"}}, BadPicture},
        {"State", {{"address", "@hour"}}, Valid},
        {"Gauge", {{"min_max_value", "5,5"}, {"min_max_angle", "9,9"}}, BadRange},
        {"Gauge", {{"min_max_angle", "9,9"}}, BadAngles},
        {"Tank", {{"address", ""}, {"min_max_value", "1,0"}}, BadAddress},
        {"Valve", {{"min_max_value", "1,0"}}, BadRange},
        {"Ruler", {{"min_max_value", "1,1"}}, BadRange},
        {"Ruler", {{"scale_count", "0,1"}}, BadRange},
    };
    for (const auto& [name, changes, expected] : cases) {
        SCOPED_TRACE((name + ' ' + changes[0].name + ' ' + changes[0].value).toStdString());
        PropertyList list = SaveProperties(session.Element(name).GetInfo());
        list.properties.insert(list.properties.end(), changes.begin(), changes.end());
        const auto element = CreateElement(list.type);
        LoadProperties(element->GetInfo(), list);
        EXPECT_EQ(element->Validate(), expected);
        EXPECT_EQ(element->IsValid(), expected == Valid);
    }
}

TEST_F(Elements, AlarmsAreValidatedAgainstTheBackground)
{
    P_Element& alarm = session.Place(Alarm);
    RecordOf<ElementInfo_Alarm>(alarm).address = *ParseAddress(u"2.1.M5");
    EXPECT_EQ(alarm.Validate(), ValidationCode::BadAddress);

    GetAlarmSettings().sources.push_back({*ParseAddress(u"1.1.R40001")});
    EXPECT_EQ(session.Element("Past").Validate(), ValidationCode::BadAddress);
    GetAlarmSettings().sources.clear();
    EXPECT_EQ(session.Element("Past").Validate(), ValidationCode::Valid);
}

TEST_F(Elements, RefreshShowsAPreview)
{
    ProgBarInfo& bar = Get<ElementInfo_ProgBar>("Tank").visual.info;
    const std::tuple<std::int16_t, std::int16_t, int> cases[] = {
        {0, 100, 30}, {-32768, 32767, -13107}, {-10, 10, -3}, {5, 5, -3}};
    for (const auto& [minimum, maximum, shown] : cases) {
        bar.minimum = minimum;
        bar.maximum = maximum;
        session.Element("Tank").Refresh();
        EXPECT_EQ(bar.value, shown);
    }

    const PictureInfo& state = Get<ElementInfo_MultiPicture>("State").visual.info;
    EXPECT_EQ(GetPicturesManager().GetPictureName(state.picture), "button_green_64.png");
    EXPECT_EQ(state.mode, PictureMode::Centered);
}

TEST_F(Elements, TheMessageColumnFollowsTheWidthOfItsTable)
{
    for (const auto& [width, column] : {std::pair(400, 220), {220, 220}, {221, 41}}) {
        session.Element("Active").SetRect({0, 0, width, 100});
        EXPECT_EQ(Get<ElementInfo_AlarmList>("Active").visual.info.columns[1].width, column);
    }
}

TEST_F(Elements, CaptionsAndTheInvalidMarkAreDrawnOverTheVisual)
{
    CCanvas canvas;
    ASSERT_TRUE(canvas.Create({200, 100}));
    const Rect all{0, 0, 200, 100};

    // Whether the element adds anything to its visual in the top and in the bottom half.
    const auto marks = [&](const QString& name, DisplayFlags flags) {
        GetAppEnvironment().displayFlags = flags;
        P_Element& element = session.Element(name);
        element.SetRect(all);
        const auto picture = [&](PControl& control) {
            canvas.ClearRect(all);
            control.Draw(canvas);
            return canvas.Pixels().copy();
        };
        const QImage bare = picture(element.GetInfo().GetVisual());
        const QImage drawn = picture(element);
        const auto differs = [&](int y) {
            return bare.copy(0, y, 200, 50) != drawn.copy(0, y, 200, 50);
        };
        return std::pair(differs(0), differs(50));
    };
    EXPECT_EQ(marks("Speed", {.addresses = true, .names = false}), std::pair(false, true));
    EXPECT_EQ(marks("Speed", {.addresses = false, .names = true}), std::pair(true, false));
    EXPECT_EQ(marks("Next", {false, false}), std::pair(false, true));

    session.Page().GetDataSet().clear();
    session.Element("Speed").Validate();
    EXPECT_EQ(marks("Speed", {false, false}), std::pair(true, false));
}

} // namespace
} // namespace tessaro
