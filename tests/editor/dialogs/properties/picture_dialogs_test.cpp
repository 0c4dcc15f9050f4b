#include "common/model/elements/records.h"
#include "tests/editor/dialogs/properties/properties_fixture.h"

#include <QFileDialog>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

class PictureDialogs : public PropertiesFixture {
protected:
    QString Draw(const QString& name, int width) const
    {
        QImage image(width, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(elsewhere.Path(name), "PNG"));
        return elsewhere.Path(name);
    }

    static void Import(const DialogDriver& dialog, const QString& path)
    {
        dialog.Open(u"＋", [&](DialogDriver& chooser) {
            chooser.Type(u"fileNameEdit", path);
            chooser.Dialog().accept();
        });
    }

    static int WidthOf(const QString& name)
    {
        PicturesManager& pictures = GetPicturesManager();
        return pictures.GetPictureSize(pictures.LookupPictureIndex(name)).width;
    }

    ScratchFolder elsewhere;
};

TEST_F(PictureDialogs, AnImportIsCopiedSelectedAndReplacesItsNamesake)
{
    Edit("Logo", [&](DialogDriver& dialog) {
        dialog.Choose(u"选择图片", u"空");
        ExpectRefused(dialog, u"不能选择空图片。", u"选择图片");

        Import(dialog, Draw("泵.png", 5));
        Import(dialog, Draw("泵.png", 6));
        Import(dialog, folder.Path("pictures/泵.png"));
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_THAT(Properties("Logo"), testing::Contains("picture_name=泵.png"));
    EXPECT_EQ(WidthOf("泵.png"), 6);
}

TEST_F(PictureDialogs, ASystemPictureIsUsedWhereItLies)
{
    const QString name = u"button_gray_64.png"_s;
    Edit("Logo", [&](DialogDriver& dialog) {
        Import(dialog, GetSystemPicturesDir() + name);
        EXPECT_EQ(dialog.Text(u"选择图片"), name);
        EXPECT_EQ(dialog.Entries(u"选择图片").count(name), 1);
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_THAT(Properties("Logo"), testing::Contains("picture_name=" + name));
    EXPECT_FALSE(QFileInfo::exists(folder.Path("pictures/" + name)));
}

TEST_F(PictureDialogs, AFailedImportSaysSoAndLeavesTheProjectsPicture)
{
    Edit("Lamp", [&](DialogDriver& dialog) {
        Import(dialog, Draw("泵.png", 5));
        const QByteArray good = folder.Read("pictures/泵.png");

        Import(dialog, elsewhere.Write("泵.png", good.left(good.size() / 2)));
        Import(dialog, Draw("泵.gif", 5));
        Import(dialog, Draw("button_gray_64.png", 5));
        {
            const QString wider = Draw("泵.png", 6);
            const FileSizeLimit fullDisk(10);
            Import(dialog, wider);
        }
        EXPECT_THAT(log.TakeTexts(),
                    ElementsAre("无法加载此图片文件！", "无法加载此图片文件！",
                                "图片名称与系统图片相同，请改名后再导入！", "复制图片文件失败！"));
        EXPECT_THAT(QDir(folder.Path("pictures")).entryList(QDir::Files), ElementsAre("泵.png"));
        EXPECT_EQ(folder.Read("pictures/泵.png"), good);
        EXPECT_EQ(WidthOf("泵.png"), 5);

        ExpectRefused(dialog, u"OFF时的图片不能为空！", u"为OFF时");
    });
}

TEST_F(PictureDialogs, APictureThatDoesNotLoadIsReportedAndKeepsItsName)
{
    folder.Write("pictures/坏了.png", "no picture");
    GetPicturesManager().Names().RebuildProject();
    auto& button = RecordOf<ElementInfo_ButtonSetValue>(session.Element("Reset"));
    for (const QString name : {"丢了.png", "坏了.png"}) {
        button.visual.info.picture = GetPicturesManager().ReservePictureIndex(name);
        Edit("Reset", [](DialogDriver& dialog) { EXPECT_FALSE(dialog.Ok()); });
        EXPECT_THAT(log.TakeTexts(), ElementsAre("图片错误"));
        EXPECT_THAT(Properties("Reset"), testing::Contains("picture_name=" + name));
    }
}

TEST_F(PictureDialogs, TheListKeepsValuesApartAndReachesTheElementOnOk)
{
    const auto enter = [](DialogDriver& dialog, QStringView value, QStringView button) {
        dialog.Choose(u"图片名称", u"button_gray_64.png");
        dialog.Type(u"对应数值", value);
        dialog.Click(button);
    };
    EXPECT_FALSE(Edit("State", [&](DialogDriver& dialog) { enter(dialog, u"9", u"添加"); }));

    Edit("State", [&](DialogDriver& dialog) {
        for (const QString value : {"1", "2", "65537", ""})
            enter(dialog, value, u"添加");
        dialog.ClickCell(u"pictures", 0);
        EXPECT_EQ(dialog.Text(u"图片名称"), "button_green_64.png");
        enter(dialog, u"1", u"修改");
        enter(dialog, u"2", u"修改");
        dialog.ClickCell(u"pictures", 1);
        dialog.Click(u"删除");
        EXPECT_FALSE(dialog.Find(u"修改").isEnabled());
        dialog.Click(u"添加");

        EXPECT_THAT(dialog.Rows(u"pictures"),
                    ElementsAre("1|2|button_gray_64.png", "2|1|button_gray_64.png"));
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_THAT(log.TakeTexts(),
                ElementsAre("新添加的数据与已经存在的数据相同，请选择不同的数据！",
                            "请输入 0 到 65535 之间的整数！", "对应的数据不能为空！",
                            "输入的数据与已经存在的数据相同，请选择不同的数据！",
                            "图片名称不能为空！"));

    const auto& record = RecordOf<ElementInfo_MultiPicture>(session.Element("State"));
    const int gray = GetPicturesManager().LookupPictureIndex("button_gray_64.png");
    EXPECT_THAT(record.pictures, ElementsAre(testing::Pair(1, gray), testing::Pair(2, gray)));
    EXPECT_EQ(record.visual.info.picture, gray);
}

} // namespace
} // namespace tessaro::editor
