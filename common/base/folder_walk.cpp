#include "common/base/folder_walk.h"

#include "common/base/paths.h"

#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace tessaro {
namespace {

// QDir cannot tell an empty folder from one that it failed to read.
std::optional<QStringList> ReadNames(const QString& folder)
{
    QStringList names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.toStdString(), error), end;
         !error && entry != end; entry.increment(error))
        names << QString::fromStdString(entry->path().filename());
    if (error)
        return std::nullopt;
    names.sort();
    return names;
}

struct RecordFile : FileFilter {
    void Filter(const QString& path, bool isDirectory) override
    {
        entries.push_back({GetFileNamePart(path), isDirectory});
    }

    std::vector<FolderEntry> entries;
};

} // namespace

TraverseFolder::TraverseFolder(const QString& folder)
    : m_folder(folder.trimmed())
{
    if (!m_folder.isEmpty() && !m_folder.endsWith(u'/'))
        m_folder += u'/';
}

void TraverseFolder::AddFilter(FileFilter& filter)
{
    if (std::find(m_filters.begin(), m_filters.end(), &filter) == m_filters.end())
        m_filters.push_back(&filter);
}

bool TraverseFolder::Run()
{
    const std::optional<QStringList> names = ReadNames(m_folder);
    if (!names)
        return false;
    for (const QString& name : *names) {
        const QString path = m_folder + name;
        for (FileFilter* filter : m_filters)
            filter->Filter(path, QFileInfo(path).isDir());
        std::erase_if(m_filters, [](const FileFilter* filter) { return filter->IsDone(); });
    }
    return true;
}

std::optional<std::vector<FolderEntry>> ListFolder(const QString& folder)
{
    RecordFile record;
    TraverseFolder walk(folder);
    walk.AddFilter(record);
    if (!walk.Run())
        return std::nullopt;
    return std::move(record.entries);
}

} // namespace tessaro
