#pragma once

#include "platform/strings.h"

namespace tessaro {

/// A file of `[section]` and `key=value` lines. Names ignore case and values are stored as they
/// are, where QSettings would quote any that holds a comma. Every call goes to the file.
class ProfileFile {
public:
    explicit ProfileFile(QString path);

    /// The value without the white space around it; the fallback when the key is absent.
    QString Read(QStringView section, QStringView key, QStringView fallback = {}) const;

    /// Sets one key and leaves every other line as it is.
    bool Write(QStringView section, QStringView key, QStringView value) const;

private:
    QString m_path;
};

} // namespace tessaro
