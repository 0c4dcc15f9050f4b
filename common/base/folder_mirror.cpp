#include "common/base/folder_mirror.h"

#include "common/base/folder_walk.h"
#include "common/base/paths.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// Removes a file, a link, or a folder with all that is in it. Finding nothing there is a failure:
// a name that is not UTF-8 is listed under a spelling that leads nowhere.
bool Delete(const QString& path)
{
    std::error_code error;
    return fs::remove_all(path.toStdString(), error) > 0 && !error;
}

bool IsUpToDate(const QString& source, const QString& target)
{
    std::error_code sourceError;
    std::error_code targetError;
    return fs::last_write_time(source.toStdString(), sourceError)
        == fs::last_write_time(target.toStdString(), targetError)
        && !sourceError && !targetError && QFileInfo(source).size() == QFileInfo(target).size();
}

class Mirror {
public:
    explicit Mirror(QString targetRoot)
        : m_targetRoot(std::move(targetRoot))
    {
    }

    /// Both paths end in a slash.
    bool Sync(const QString& source, const QString& target)
    {
        const auto wanted = ListFolder(source);
        if (!wanted || WouldNeverEnd(source) || !(IsDirectory(target) || QDir().mkdir(target)))
            return false;

        bool complete = DeleteStrays(*wanted, target);
        m_openSources << source;
        for (const FolderEntry& entry : *wanted)
            complete &= SyncEntry(source + entry.name, target + entry.name, entry.isDirectory);
        m_openSources.removeLast();
        return complete;
    }

private:
    // A link can lead back to a folder that is being copied, or to the copy itself.
    bool WouldNeverEnd(const QString& source) const
    {
        return Overlap(source, m_targetRoot)
            || std::any_of(m_openSources.begin(), m_openSources.end(),
                           [&](const QString& open) { return LiesWithin(open, source); });
    }

    // Clears away all but the real files and folders that have their like in the source.
    static bool DeleteStrays(const std::vector<FolderEntry>& wanted, const QString& target)
    {
        const auto present = ListFolder(target);
        if (!present)
            return false;
        const auto byName = [](const FolderEntry& a, const FolderEntry& b) {
            return a.name < b.name;
        };
        bool complete = true;
        for (const FolderEntry& entry : *present) {
            const auto [like, end] = std::equal_range(wanted.begin(), wanted.end(), entry, byName);
            const QString path = target + entry.name;
            if (like == end || like->isDirectory != entry.isDirectory
                || QFileInfo(path).isSymLink())
                complete &= Delete(path);
        }
        return complete;
    }

    bool SyncEntry(const QString& source, const QString& target, bool isDirectory)
    {
        if (QFileInfo(target).isSymLink())
            return false; // it could not be deleted, and must not be written through
        if (isDirectory)
            return Sync(source + u'/', target + u'/');
        return IsUpToDate(source, target) || CopyFileSafely(source, target);
    }

    QString m_targetRoot;
    QStringList m_openSources;
};

} // namespace

bool SyncFolder(const QString& source, const QString& target)
{
    const QString from = StripTrailingSlash(source);
    const QString to = StripTrailingSlash(target);
    if (from.isEmpty() || to.isEmpty() || !IsDirectory(from + u'/'))
        return false;
    return IsSamePlace(from, to) || Mirror(to).Sync(from + u'/', to + u'/');
}

} // namespace tessaro
