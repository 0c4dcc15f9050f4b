#include "platform/profile_file.h"

#include "platform/safe_file.h"

#include <optional>

namespace tessaro {
namespace {

QStringList ReadLines(const QString& path)
{
    QString text = QString::fromUtf8(ReadWholeFile(path).value_or(QByteArray()));
    QStringList lines = text.remove(u'\r').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IsSameName(const QString& written, QStringView name)
{
    return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

struct Place {
    std::optional<qsizetype> keyLine;
    std::optional<qsizetype> sectionEnd; // just after the section's last line that is not blank
};

Place Locate(const QStringList& lines, QStringView section, QStringView key)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size() && !place.keyLine; ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'['))
            inSection = IsSameName(line.sliced(1).section(u']', 0, 0), section);
        else if (inSection && line.contains(u'=') && IsSameName(line.section(u'=', 0, 0), key))
            place.keyLine = i;
        if (inSection && !line.isEmpty())
            place.sectionEnd = i + 1;
    }
    return place;
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
{
}

QString ProfileFile::Read(QStringView section, QStringView key, QStringView fallback) const
{
    const QStringList lines = ReadLines(m_path);
    const Place place = Locate(lines, section, key);
    return place.keyLine ? lines[*place.keyLine].section(u'=', 1).trimmed() : fallback.toString();
}

bool ProfileFile::Write(QStringView section, QStringView key, QStringView value) const
{
    QStringList lines = ReadLines(m_path);
    const QString line = u"%1=%2"_s.arg(key, value);
    const Place place = Locate(lines, section, key);
    if (place.keyLine)
        lines[*place.keyLine] = line;
    else if (place.sectionEnd)
        lines.insert(*place.sectionEnd, line);
    else
        lines << u"[%1]"_s.arg(section) << line;
    return SaveFileSafely(m_path, (lines.join(u'\n') + u'\n').toUtf8());
}

} // namespace tessaro
