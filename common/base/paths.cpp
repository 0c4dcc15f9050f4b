#include "common/base/paths.h"

#include <QFileInfo>

#include <filesystem>

namespace tessaro {

QString StripTrailingSlash(const QString& path)
{
    const QString trimmed = path.trimmed();
    QString stripped = trimmed;
    while (stripped.endsWith(u'/'))
        stripped.chop(1);
    return stripped.isEmpty() ? trimmed : stripped;
}

QString GetFileNamePart(const QString& path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString GetDirPart(const QString& path)
{
    return path.first(path.lastIndexOf(u'/') + 1);
}

QString GetExtension(const QString& path)
{
    const QString name = GetFileNamePart(path);
    return name.contains(u'.') ? name.section(u'.', -1) : QString();
}

bool IsDirectory(const QString& path)
{
    return QFileInfo(path.trimmed()).isDir();
}

bool IsSamePlace(const QString& one, const QString& other)
{
    std::error_code error;
    return std::filesystem::equivalent(one.toStdString(), other.toStdString(), error);
}

bool LiesWithin(const QString& path, const QString& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path place = fs::weakly_canonical(fs::absolute(path.toStdString(), error), error);
    for (; !fs::equivalent(place, folder.toStdString(), error); place = place.parent_path()) {
        if (!place.has_relative_path())
            return false;
    }
    return true;
}

bool Overlap(const QString& one, const QString& other)
{
    return LiesWithin(one, other) || LiesWithin(other, one);
}

} // namespace tessaro
