#include "platform/program_folder.h"
#include "tests/common/visuals/page_fixture.h"

namespace tessaro {
namespace {

TEST(Fonts, AreSharedAndSizedAt96DotsPerInch)
{
    FontsManager fonts;
    EXPECT_EQ(fonts.GetFont(9, false), 0);
    EXPECT_EQ(fonts.GetFont(10, true), 1);
    EXPECT_EQ(fonts.GetFont(10, true), 1);
    EXPECT_EQ(fonts.Find(0)->pixelSize(), 12);
    EXPECT_EQ(fonts.Find(1)->pixelSize(), 13);
    EXPECT_EQ(fonts.Describe(fonts.GetFont(INT_MIN, true)), (FontDescription{INT_MIN, true}));
    EXPECT_EQ(fonts.Describe(3), std::nullopt);
    EXPECT_EQ(fonts.Measure(-1, "a"), Size());
}

TEST(PictureNames, ListTheSystemsPicturesBeforeTheProjects)
{
    const ScratchFolder folder;
    SetProgramDir(folder.Path());
    for (const char* name : {"default.png", "a.PNG", "both.bmp", "c.gif", "d.png/e.png"})
        folder.Write(u"system_pictures/"_s + name, "");
    folder.Write("project/pictures/both.bmp", "");
    const QString own = folder.Write("project/pictures/own.jpg", "");

    PicNameCache names;
    names.SetProjectFolder(folder.Path("project/"));
    EXPECT_EQ(names.CollectPictureNames(),
              QStringList({"空", "a.PNG", "both.bmp", "both.bmp", "own.jpg"}));
    EXPECT_EQ(names.ResolvePath("default.png"), folder.Path("system_pictures/default.png"));
    EXPECT_EQ(names.ResolvePath("both.bmp"), folder.Path("system_pictures/both.bmp"));
    EXPECT_EQ(names.ResolvePath("own.jpg"), own);
    EXPECT_EQ(names.ResolvePath("../pictures/own.jpg"), "");
}

using Pictures = PageFixture;

TEST_F(Pictures, NoneIsValidAndAnUnknownOneShowsTheDefault)
{
    EXPECT_EQ(pictures.LookupPictureIndex("空"), kNoPicture);
    EXPECT_EQ(pictures.GetPictureName(kNoPicture), "空");
    EXPECT_TRUE(pictures.IsValidPicture(kNoPicture));
    EXPECT_EQ(pictures.GetPictureTexture(kNoPicture), nullptr);

    EXPECT_EQ(pictures.LookupPictureIndex("late.png"), kUnknownPicture);
    EXPECT_FALSE(pictures.IsValidPicture(kUnknownPicture));
    EXPECT_NE(pictures.GetPictureTexture(kUnknownPicture), nullptr);
    EXPECT_EQ(pictures.GetPictureTexture(pictures.ReservePictureIndex("gone.png")),
              pictures.GetPictureTexture(kUnknownPicture));
    EXPECT_EQ(pictures.GetPictureSize(Import("late.png", {6, 4})), (Size{6, 4}));
}

TEST_F(Pictures, AnIndexOutlivesItsPageAndFollowsItsFile)
{
    const int first = Import("first.png", {2, 2});
    pictures.ReleaseAllPictures();
    EXPECT_NE(Import("second.png", {4, 4}), first);
    EXPECT_EQ(pictures.GetPictureName(first), "first.png");
    EXPECT_EQ(pictures.GetPictureSize(first), (Size{2, 2}));

    Import("first.png", {8, 8});
    EXPECT_EQ(pictures.ReloadPicture("first.png"), first);
    EXPECT_EQ(pictures.GetPictureSize(first), (Size{8, 8}));

    WritePicture("first.png", "no picture");
    EXPECT_EQ(pictures.ReloadPicture("first.png"), kUnknownPicture);
    EXPECT_FALSE(pictures.IsValidPicture(first));
}

TEST_F(Pictures, AFileCutShortOrAbsurdlyLargeDoesNotLoad)
{
    QImage noise(64, 64, QImage::Format_RGB32);
    for (unsigned i = 0; i < 64 * 64; ++i)
        noise.setPixel(i % 64, i / 64, i * i * 2654435761U);

    for (const char* format : {"png", "bmp", "jpg"}) {
        const QString name = u"a."_s + format;
        const QByteArray file = Encoded(noise, format);
        WritePicture(name, file);
        EXPECT_GE(pictures.ReloadPicture(name), 0) << format;
        WritePicture(name, file.left(file.size() * 3 / 4));
        EXPECT_EQ(pictures.ReloadPicture(name), kUnknownPicture) << format;
    }

    QImage huge(8000, 8000, QImage::Format_Mono);
    huge.fill(0);
    WritePicture("huge.png", Encoded(huge, "png"));
    EXPECT_EQ(pictures.LookupPictureIndex("huge.png"), kUnknownPicture);
}

} // namespace
} // namespace tessaro
