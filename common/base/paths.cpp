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

} // namespace tessaro
