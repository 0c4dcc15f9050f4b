#include "platform/profile_file.h"
#include "platform/safe_file.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <QDir>

#include <sys/stat.h>

namespace tessaro {
namespace {

TEST(SafeFile, TextIsLittleEndianBehindItsMark)
{
    const ScratchFolder folder;
    ASSERT_TRUE(SaveUtf16File(folder.Path("a"), u"A页\n"));
    EXPECT_EQ(folder.Read("a"), QByteArray::fromHex("FF FE 41 00 75 98 0A 00"));
}

TEST(SafeFile, AFailedSaveLeavesTheOldFileAndNothingElse)
{
    const ScratchFolder folder;
    const QString path = folder.Write("a", "old");
    {
        const FileSizeLimit limit(100);
        // The small one fails only when the buffer is flushed.
        EXPECT_FALSE(SaveFileSafely(path, QByteArray(200, 'x')));
        EXPECT_FALSE(SaveFileSafely(path, QByteArray(200'000, 'x')));
    }
    EXPECT_EQ(folder.Read("a"), "old");
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a"});
}

TEST(SafeFile, OnlyRegularFilesAreRead)
{
    const ScratchFolder folder;
    ASSERT_EQ(::mkfifo(qPrintable(folder.Path("pipe")), 0600), 0);
    for (const QString& path : {folder.Path("pipe"), folder.Path(), folder.Path("absent")})
        EXPECT_FALSE(ReadWholeFile(path)) << qPrintable(path);
}

TEST(ProfileFile, ReadsLooselyAndChangesOnlyTheOneLine)
{
    const ScratchFolder folder;
    const ProfileFile profile(
        folder.Write("Config.ini", "; note\r\n[Bars]\r\n One = 1,0 \r\nempty=\r\n\r\n[date]\r\n"));

    EXPECT_EQ(profile.Read(u"bars", u"one", u"?"), "1,0");
    EXPECT_EQ(profile.Read(u"bars", u"empty", u"?"), "");
    EXPECT_EQ(profile.Read(u"date", u"one", u"?"), "?");

    EXPECT_TRUE(profile.Write(u"bars", u"one", u"2,2"));
    EXPECT_TRUE(profile.Write(u"bars", u"two", u"a=b"));
    EXPECT_TRUE(profile.Write(u"new", u"key", u"值"));
    EXPECT_EQ(QString(folder.Read("Config.ini")),
              "; note\n[Bars]\none=2,2\nempty=\ntwo=a=b\n\n[date]\n[new]\nkey=值\n");
    EXPECT_EQ(profile.Read(u"bars", u"two"), "a=b");
}

} // namespace
} // namespace tessaro
