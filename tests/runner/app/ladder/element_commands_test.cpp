#include "common/model/elements/element.h"
#include "common/model/elements/property_list.h"
#include "common/visuals/pictures_manager.h"
#include "tests/runner/app/ladder/ladder_fixture.h"

namespace tessaro::runner {
namespace {

using enum ElementTypeCode;

PControl& AddElement(ElementTypeCode type)
{
    GetControlManager().Clear();
    PControl& element = GetControlManager().Add(CreateElement(type));
    element.GetInfo().SetName("It");
    return element;
}

QStringList Properties(const PControl& element)
{
    QStringList properties;
    for (const auto& [name, value] : SaveProperties(RecordOf(element)).properties)
        properties << name + '=' + value;
    return properties;
}

TEST_F(LadderRun, EachElementTakesItsOwnSettersAndRefusesTheOthers)
{
    const QString picture = GetPicturesManager().Names().CollectPictureNames().at(1);
    const struct {
        QString line;
        QString property;
        std::vector<ElementTypeCode> takers;
    } kCases[] = {
        {"SetBkColor It 0x000102",
         "background_color=4278190338",
         {Panel, EditNumeric, EditString, ButtonSetValue, ButtonGotoPage, ButtonNormallyOpen,
          ButtonNormallyClosed, InstrBoard, ProgBar, SlideBar}},
        {"SetBarColor It 0x80000003", "bar_color=4278190083", {ProgBar, SlideBar}},
        {"SetTextColor It @D10",
         "text_color=4278255620",
         {Label, EditNumeric, EditString, ButtonSetValue, ButtonGotoPage, ButtonNormallyOpen,
          ButtonNormallyClosed, InstrBoard, Scale}},
        {"SetText It 水泵 运行",
         "text=水泵 运行",
         {Label, ButtonSetValue, ButtonNormallyOpen, ButtonNormallyClosed}},
        {"SetPicture It " + picture, "picture_name=" + picture, {Picture, ButtonGotoPage}},
        {"SetPicture It missing.png", "", {}},
        {"SetBkColor It @D1999", "", {}}, // a colour takes two words
        {"SetBkColor it 5", "", {}},
    };
    m_communication.WriteVariable(Internal(10), DataValue{DataTypeMask::DoubleWord, 0x10004});

    for (const auto& [line, property, takers] : kCases) {
        for (const ElementTypeCode type :
             {Label, Panel, EditNumeric, EditString, ButtonMaintain, ButtonSetValue, Picture,
              MultiPicture, ButtonGotoPage, AlarmList, AlarmHistory, ButtonMPicture,
              ButtonNormallyOpen, ButtonNormallyClosed, InstrBoard, ProgBar, SlideBar, Scale}) {
            SCOPED_TRACE(line.toStdString() + " of " + std::to_string(static_cast<int>(type)));
            const PControl& element = AddElement(type);
            const QStringList before = Properties(element);
            const bool takes = std::ranges::count(takers, type) > 0;
            EXPECT_EQ(Execute(line), takes);

            QStringList changed = Properties(element);
            changed.removeIf([&](const QString& one) { return before.contains(one); });
            EXPECT_EQ(changed.join(';'), takes ? property : "");
        }
    }
}

TEST_F(LadderRun, ElementsAreMeasuredMovedAndHidden)
{
    PControl& element = AddElement(ButtonMaintain);
    element.SetRect({-10, 20, 40, 50});
    for (const char* line : {"GetX It @D0", "GetY It @D1", "GetWidth It @D2", "GetHeight It @D3"})
        ASSERT_TRUE(Execute(line));
    EXPECT_THAT((std::array{Word(0), Word(1), Word(2), Word(3)}),
                testing::ElementsAre(65526, 20, 50, 30));

    const std::pair<QString, Rect> kMoves[] = {
        {"SetX It 100", {100, 20, 150, 50}},
        {"SetY It @D0", {100, 65526, 150, 65556}},
        {"SetWidth It 7", {100, 65526, 107, 65556}},
        {"SetHeight It 0", {100, 65526, 107, 65526}},
    };
    for (const auto& [line, rect] : kMoves) {
        ASSERT_TRUE(Execute(line));
        EXPECT_EQ(element.GetRect(), rect);
    }

    ASSERT_TRUE(Execute("Hide It"));
    EXPECT_FALSE(element.IsShown());
    ASSERT_TRUE(Execute("Show It"));
    EXPECT_TRUE(element.IsShown());
}

} // namespace
} // namespace tessaro::runner
