#include "tests/support/folders.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>

namespace tessaro {

QString SourceDir()
{
    return SOURCE_DIR;
}

QString BuiltProgramDir()
{
    return PROGRAM_DIR;
}

void LinkProgramPictures(const QString& folder)
{
    for (const char* name : {"pic", "system_pictures"})
        QFile::link(BuiltProgramDir() + name, folder + name);
}

QString ScratchFolder::Path(const QString& name) const
{
    return m_folder.path() + '/' + name;
}

QString ScratchFolder::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

QByteArray ScratchFolder::Read(const QString& name) const
{
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit limit{bytes, m_before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_before);
}

} // namespace tessaro
