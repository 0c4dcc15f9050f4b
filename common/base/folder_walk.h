#pragma once

#include "platform/strings.h"

#include <optional>
#include <vector>

namespace tessaro {

/// Receives the entries of a folder from TraverseFolder.
class FileFilter {
public:
    virtual ~FileFilter() = default;

    /// A link counts as what it leads to.
    virtual void Filter(const QString& path, bool isDirectory) = 0;

    /// A filter that is done gets no further entries.
    virtual bool IsDone() const { return false; }
};

/// Hands the entries of one folder, sorted by name, to a list of filters. It does not descend.
class TraverseFolder {
public:
    explicit TraverseFolder(const QString& folder);

    void AddFilter(FileFilter& filter);

    /// False when the folder cannot be listed to its end; no filter is called then.
    bool Run();

private:
    QString m_folder;
    std::vector<FileFilter*> m_filters;
};

struct FolderEntry {
    QString name;
    bool isDirectory = false;
};

/// The entries of one folder, sorted by name; nothing when it cannot be listed.
std::optional<std::vector<FolderEntry>> ListFolder(const QString& folder);

} // namespace tessaro
