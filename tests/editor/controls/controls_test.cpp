#include "editor/controls/color_list.h"
#include "editor/controls/combo_boxes.h"
#include "editor/controls/dialog.h"
#include "editor/controls/h_align.h"
#include "editor/controls/param_list.h"
#include "editor/controls/pick_color.h"
#include "editor/controls/picture_name.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <QTest>

namespace tessaro::editor {
namespace {

struct Bench : CDlgBase {
    Bench()
        : CDlgBase(u"控件")
    {
    }

    Form form = AddForm();
};

TEST(ComboBoxes, ATextIsNeverCompletedToAnEntry)
{
    const QStringList pages = {u"页面_10"_s, u"页面_1"_s, u"MAIN"_s, u"main"_s};
    for (const QString& text : {u"页面_1"_s, u"页面"_s, u"main"_s, u"别的"_s, QString()})
        EXPECT_EQ(CCtrlPageName(pages, text).Value(), text);

    Bench bench;
    const auto* page = bench.form.Add<CCtrlPageName>(u"页面", QStringList{u"page_10"_s});
    const DialogDriver driver(bench);
    driver.Type(u"页面", u"page_1");
    EXPECT_TRUE(driver.Ok());
    EXPECT_EQ(page->Value(), u"page_1"_s);
}

TEST(ComboBoxes, ANumberThatTheListLacksSurvives)
{
    CCtrlFontSize size;
    for (const int points : {1, 13, 14, 100, 13}) {
        size.SetValue(points);
        EXPECT_EQ(size.Value(), points);
    }
    EXPECT_EQ(size.count(), 16 + 3);
    EXPECT_EQ(size.itemText(size.currentIndex() + 1), u"14"_s);
}

TEST(ComboBoxes, HaveAValueWithoutASelection)
{
    EXPECT_EQ(CCtrlUserLevel().Value(), 9);

    CCtrlDataType type;
    type.SetValue(DataTypeMask::UnsignedDoubleWord);
    EXPECT_EQ(type.Value(), DataTypeMask::UnsignedDoubleWord);
    type.SetValue(DataTypeMask::Text);
    EXPECT_EQ(type.currentIndex(), -1);
    EXPECT_EQ(type.Value(), DataTypeMask::Word);
}

TEST(ComboBoxes, PictureNamesFollowTheProjectFolder)
{
    const ScratchFolder project;
    PicturesManager pictures;
    pictures.Names().SetProjectFolder(project.Path());
    CCtrlPictureName box(pictures);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.Value(), kNoPicture);

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(project.Write(u"pictures/泵.png"_s, {})));
    pictures.Names().RebuildProject();
    const int imported = pictures.LookupPictureIndex(u"泵.png"_s);
    box.SetValue(imported);
    EXPECT_EQ(box.currentText(), u"泵.png"_s);
    EXPECT_EQ(box.Value(), imported);
}

TEST(RadioGroup, ChecksNoneForAValueNotListed)
{
    Bench bench;
    auto* group =
        bench.form.Add<RadioGroup<int>>(u"方向", Choices<int>{{u"右"_s, 1}, {u"上"_s, 0}});
    const DialogDriver driver(bench);
    group->SetValue(1);
    driver.Click(u"上");
    EXPECT_EQ(group->Value(), 0);
    group->SetValue(5);
    EXPECT_EQ(group->Value(), std::nullopt);
}

TEST(PickColor, ShowsItsColourAndKeepsTheAlphaWhenAnotherIsChosen)
{
    Bench bench;
    auto* button = bench.form.Add<CCtrlPickColor>(u"", u"颜色");
    button->SetValue(Color{0x80'00'00'FF});
    const DialogDriver driver(bench);
    EXPECT_EQ(button->grab().toImage().pixelColor(25, button->height() / 2), QColor(Qt::red));

    driver.Open(u"颜色", [](DialogDriver& chooser) { chooser.Press(Qt::Key_Escape); });
    EXPECT_EQ(button->Value().value, 0x80'00'00'FFu);
    driver.PickColor(u"颜色", QColor(1, 2, 3));
    EXPECT_EQ(button->Value().value, 0x80'03'02'01u);
}

TEST(HAlign, FollowsTheMouseAndTheArrowKeys)
{
    CCtrlHAlign align;
    align.resize(150, 24);
    const std::pair<int, TextAlign> clicks[] = {
        {55, TextAlign::Center}, {45, TextAlign::Left}, {105, TextAlign::Right}};
    for (const auto& [x, part] : clicks) {
        QTest::mouseClick(&align, Qt::LeftButton, {}, {x, 10});
        EXPECT_EQ(align.Value(), part);
    }
    QTest::keyClick(&align, Qt::Key_Right);
    QTest::keyClick(&align, Qt::Key_Left);
    EXPECT_EQ(align.Value(), TextAlign::Center);
}

TEST(ColorList, GivesTheColourThatItDrawsAndNoneInTheGaps)
{
    CCtrlColorList grid;
    std::vector<std::uint32_t> picked;
    grid.onPick = [&](Color color) { picked.push_back(color.value); };
    for (const QPoint point : {QPoint(96, 6), {95, 6}, {96, 35}, {299, 59}, {303, 20}})
        QTest::mouseClick(&grid, Qt::LeftButton, {}, point);
    EXPECT_THAT(picked, testing::ElementsAre(0x241CED, 0xE7BFC8));
    EXPECT_EQ(grid.grab().toImage().pixelColor(105, 15), QColor(237, 28, 36));
}

TEST(ParamList, EnterChoosesWithoutClosingTheDialog)
{
    Bench bench;
    auto* list = bench.form.Add<CCtrlLdCmdParamHelper>(u"指令");
    list->addItems({u"Hide"_s, u"Show"_s});
    QStringList chosen;
    list->onChoose = [&](const QString& text) { chosen << text; };
    const DialogDriver driver(bench);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    driver.Press(Qt::Key_Down);
    driver.Press(Qt::Key_Return);
    EXPECT_THAT(chosen, testing::ElementsAre(u"Hide"_s, u"Show"_s));
    EXPECT_TRUE(bench.isVisible());
}

} // namespace
} // namespace tessaro::editor
