#include "common/model/elements/element.h"
#include "common/model/elements/property_list.h"
#include "common/model/elements/records.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using enum ElementTypeCode;

TEST(Properties, OddValuesAreReadLeniently)
{
    struct Case {
        ElementTypeCode type;
        QString name;
        QString read;
        QString savedAs;
    };
    const Case cases[] = {
        {Label, "pos", "7,-8", "7,-8,50,20"},
        {ButtonMPicture, "pos", "7,8", "7,8,0,0"},
        {Label, "font_size", "12,true", "12,0"},
        {Label, "font_size", "12", "12,0"},
        {Label, "text_color", "-1", "4294967295"},
        {Label, "HAlign", "7x", "7"},
        {EditString, "read_only", "true", "0"},
        {EditString, "address", "nowhere", ""},
        {Scale, "min_max_value", "70000,x", "4464,0"},
        {Scale, "scale_count", "-1,2", "65535,2"},
        {EditNumeric, "data_format", "2,7,2,-32767,5", "2,7,0,4294934529,5"},
        {EditNumeric, "data_format", "16,0,1,0,4294967295", "16,0,1,0,4294967295"},
        {EditNumeric, "data_format", "1,0,0,4,5", "1,0,0,0,0"},
        {EditNumeric, "data_format", "32,0,0,4,5", "32,0,0,0,5"},
        {MultiPicture, "picture_value_name", "65537,a,b.png", "1,a,b.png"},
        {MultiPicture, "picture_style", "2", "2"}, // also while it has no picture to show
    };
    for (const Case& c : cases) {
        const auto element = CreateElement(c.type);
        EXPECT_TRUE(LoadProperties(element->GetInfo(), {c.type, {{"new", "1"}, {c.name, c.read}}}));
        EXPECT_THAT(SaveProperties(element->GetInfo()).properties,
                    testing::Contains(Property{c.name, c.savedAs}))
            << qPrintable(c.name + ' ' + c.read);
    }
}

TEST(Properties, AListOfAnotherTypeIsRefused)
{
    ElementInfo_Panel panel;
    EXPECT_FALSE(LoadProperties(panel, {Label, {{"element_name", "A"}}}));
    EXPECT_EQ(panel.GetName(), "");
}

TEST(Properties, LoadingSetsWhatFollowsFromThem)
{
    ElementInfo_ProgBar bar;
    LoadProperties(bar, {ProgBar, {{"min_max_value", "100,0"}}});
    EXPECT_EQ(bar.visual.info.value, 30);
    LoadProperties(bar, {ProgBar, {{"min_max_value", "-5,100"}}});
    EXPECT_EQ(bar.visual.info.value, -5);

    ElementInfo_ButtonMaintain maintained;
    LoadProperties(maintained, {ButtonMaintain, {{"font_size", "20,1"}}});
    EXPECT_NE(maintained.visual.info.onText.font, 0);

    ElementInfo_ButtonNormOC button;
    LoadProperties(button, {ButtonNormallyClosed});
    EXPECT_FALSE(button.normallyOpen);
    LoadProperties(button, {ButtonNormallyClosed, {{"value", "1"}}});
    EXPECT_TRUE(button.normallyOpen);
}

TEST(Properties, AChosenHeaderColourReachesTheTitles)
{
    const std::pair<QString, Color> cases[] = {{"4284243036", {0xFFA0A0A0}}, // as preset
                                               {"4278190335", {0xFF0000FF}}};
    for (const auto& [stored, shown] : cases) {
        const auto table = CreateElement(AlarmList);
        LoadProperties(table->GetInfo(), {AlarmList, {{"table_head_text_color", stored}}});
        for (const TableColumn& column :
             RecordOf<ElementInfo_AlarmList>(*table).visual.info.columns)
            EXPECT_EQ(column.title.color, shown);
    }
}

} // namespace
} // namespace tessaro
