#include "platform/safe_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {
namespace {

constexpr qint64 kLargestFile = 256 << 20;
constexpr qint64 kCopyChunk = 1 << 20;

bool OpenRegularFile(QFile& file)
{
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

bool Write(QSaveFile& file, QByteArrayView bytes)
{
    return file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}

// QSaveFile syncs too, but does not say when that fails.
bool Commit(QSaveFile& file)
{
    return ::fsync(file.handle()) == 0 && file.commit();
}

// Qt's own file times stop at milliseconds.
bool CopyModificationTime(const QFile& from, const QSaveFile& to)
{
    struct stat status = {};
    if (::fstat(from.handle(), &status) != 0)
        return false;
    const timespec times[] = {status.st_atim, status.st_mtim};
    return ::futimens(to.handle(), times) == 0;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!OpenRegularFile(file) || file.size() > kLargestFile)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool SaveFileSafely(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && Write(file, bytes) && Commit(file);
}

bool SaveUtf16File(const QString& path, QStringView text)
{
    QByteArray bytes = "\xFF\xFE"_ba;
    bytes.resize(2 + 2 * text.size());
    if (!text.isEmpty()) // its data may be null then, which memcpy does not allow
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    return SaveFileSafely(path, bytes);
}

bool CopyFileSafely(const QString& source, const QString& target)
{
    QFile from(source);
    QSaveFile to(target);
    if (!OpenRegularFile(from) || !to.open(QIODevice::WriteOnly))
        return false;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kCopyChunk);
        if (chunk.isEmpty() || !Write(to, chunk))
            return false;
    }
    return CopyModificationTime(from, to) && Commit(to);
}

} // namespace tessaro
