#pragma once

#include "platform/strings.h"

#include <QTemporaryDir>

#include <sys/resource.h>

namespace tessaro {

// The source tree and the program folder that the build made, both ending in a slash.
QString SourceDir();
QString BuiltProgramDir();

/// Lets a folder (ending in a slash) serve as a program folder.
void LinkProgramPictures(const QString& folder);

/// A real folder that goes away with the test.
class ScratchFolder {
public:
    /// The folder itself, ending in a slash, or something in it.
    QString Path(const QString& name = {}) const;

    /// Creates the folders on the way, and returns the file's path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

/// While it lives, writing a file beyond a size fails as on a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit m_before{};
};

} // namespace tessaro
