#include "common/base/folder_mirror.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <QDirIterator>

#include <chrono>
#include <filesystem>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {
namespace {

// While it lives, the process can open no further file, even as root. Looking at a path still
// works, but listing a folder does not.
class NoFileCanBeOpened {
public:
    NoFileCanBeOpened()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_before);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        const rlimit limit{static_cast<rlim_t>(lowestFree), m_before.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        EXPECT_EQ(::open("/dev/null", O_RDONLY | O_CLOEXEC), -1);
    }
    NoFileCanBeOpened(const NoFileCanBeOpened&) = delete;
    NoFileCanBeOpened& operator=(const NoFileCanBeOpened&) = delete;
    ~NoFileCanBeOpened() { ::setrlimit(RLIMIT_NOFILE, &m_before); }

private:
    rlimit m_before{};
};

class FolderMirror : public testing::Test, protected ScratchFolder {
protected:
    bool Sync(const QString& source = "from", const QString& target = "to") const
    {
        return SyncFolder(Path(source), Path(target));
    }

    void Link(const QString& name, const QString& leadsTo) const
    {
        ASSERT_TRUE(QFile::link(Path(leadsTo), Path(name)));
    }

    // Every file below a folder as "name=contents", every folder as "name/".
    QStringList Tree(const QString& folder) const
    {
        QStringList entries;
        const QDir root(Path(folder));
        QDirIterator walk(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString name = root.relativeFilePath(walk.next());
            entries << (walk.fileInfo().isDir() ? name + '/'
                                                : name + '=' + Read(folder + '/' + name));
        }
        entries.sort();
        return entries;
    }

    ino_t Inode(const QString& name) const
    {
        struct stat status = {};
        EXPECT_EQ(::stat(qPrintable(Path(name)), &status), 0);
        return status.st_ino;
    }
};

TEST_F(FolderMirror, CopiesDeletesAndSwapsFilesWithFolders)
{
    Write("from/首页", "1");
    Write("from/.hidden", "2");
    Write("from/blank /deep/a", "3");
    Write("from/was_file/a", "4");
    Write("from/was_folder", "5");
    Write("to/was_file", "x");
    Write("to/was_folder/a", "x");
    Write("to/stray/deep/a", "x");

    EXPECT_TRUE(Sync("from/", "to"));
    EXPECT_EQ(Tree("to"),
              (QStringList{".hidden=2", "blank /", "blank /deep/", "blank /deep/a=3", "was_file/",
                           "was_file/a=4", "was_folder=5", "首页=1"}));
}

TEST_F(FolderMirror, TouchesOnlyFilesWhoseTimeDiffers)
{
    Write("from/same", "1");
    const std::string changed = Write("from/changed", "1").toStdString();
    ASSERT_TRUE(Sync());
    const ino_t untouched = Inode("to/same");

    Write("from/changed", "2");
    const auto past = std::filesystem::last_write_time(changed) - std::chrono::hours(1);
    std::filesystem::last_write_time(changed, past);
    EXPECT_TRUE(Sync());
    EXPECT_EQ(Read("to/changed"), "2");
    EXPECT_EQ(std::filesystem::last_write_time(Path("to/changed").toStdString()), past);
    EXPECT_EQ(Inode("to/same"), untouched);
}

TEST_F(FolderMirror, AFailedCopyIsReportedAndTheRestGoesOn)
{
    Write("from/sub/big", QByteArray(1000, 'x'));
    Write("from/z", "1");
    Write("to/sub/big", "old");
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(Sync());
    }
    EXPECT_EQ(Tree("to"), (QStringList{"sub/", "sub/big=old", "z=1"}));
}

TEST_F(FolderMirror, AStrayThatStaysIsAFailure)
{
    Write("from/a", "1");
    const std::string stray = Write("to/stray", "x").toStdString();
    const std::string notUtf8 = stray + "\xBC\xD7";
    std::filesystem::rename(stray, notUtf8);

    const bool complete = Sync();
    EXPECT_NE(complete, std::filesystem::remove(notUtf8));
    EXPECT_EQ(Tree("to"), QStringList{"a=1"});
}

TEST_F(FolderMirror, ASourceThatCannotBeListedIsNoEmptyFolder)
{
    Write("from/a", "1");
    // The sanitizer checks a dynamic type through a pipe, but only the first time.
    ASSERT_TRUE(Sync("from", "before"));

    const QString source = Path("from");
    const QString target = Path("to");
    bool complete = true;
    {
        const NoFileCanBeOpened exhausted;
        complete = SyncFolder(source, target);
    }
    EXPECT_FALSE(complete);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(FolderMirror, RefusesWhatWouldDestroyTheSourceOrTheTarget)
{
    Write("a/b/file", "1");
    Link("alias", "a");
    const QStringList before = Tree("a");

    EXPECT_FALSE(Sync("a/b", "a"));
    EXPECT_FALSE(Sync("a", "a/b"));
    EXPECT_FALSE(Sync("a", "alias/new"));
    EXPECT_FALSE(Sync("absent", "a"));
    EXPECT_FALSE(Sync("a/b/file", "a/b"));
    EXPECT_FALSE(Sync("a", "absent/to"));
    EXPECT_FALSE(SyncFolder(Path("a"), " "));
    EXPECT_TRUE(Sync("a", "alias/"));
    EXPECT_EQ(Tree("a"), before);
}

TEST_F(FolderMirror, NeverReachesThroughALinkInTheTarget)
{
    Write("precious/file", "keep");
    Write("from/file", "1");
    Write("from/folder/a", "2");
    Write("to/old/a", "x");
    Link("to/old/link", "precious");
    Link("to/folder", "precious");
    Link("to/file", "precious/file");

    EXPECT_TRUE(Sync());
    EXPECT_EQ(Tree("to"), (QStringList{"file=1", "folder/", "folder/a=2"}));
    EXPECT_EQ(Tree("precious"), QStringList{"file=keep"});
}

TEST_F(FolderMirror, FollowsLinksInTheSourceButNotInCircles)
{
    Write("library/a", "1");
    Write("from/z", "2");
    Link("from/pictures", "library");
    Link("library/back", "from");
    Link("from/copy", "to");
    Link("from/self", "from/self");

    EXPECT_FALSE(Sync());
    EXPECT_EQ(Tree("to"), (QStringList{"pictures/", "pictures/a=1", "z=2"}));
}

} // namespace
} // namespace tessaro
