#include "common/visuals/picture_names.h"

#include "common/base/folder_walk.h"
#include "common/base/paths.h"
#include "platform/program_folder.h"

namespace tessaro {
namespace {

QStringList ScanFolder(const QString& folder)
{
    QStringList names;
    for (const FolderEntry& entry : ListFolder(folder).value_or(std::vector<FolderEntry>())) {
        if (!entry.isDirectory && IsPictureFileName(entry.name))
            names.append(entry.name);
    }
    return names;
}

} // namespace

bool IsPictureFileName(const QString& name)
{
    const QString extension = GetExtension(name).toLower();
    return extension == u"png" || extension == u"bmp" || extension == u"jpg";
}

QString GetSystemPicturesDir()
{
    return GetProgramDir() + u"system_pictures/"_s;
}

QString GetProjectPicturesDir(const QString& projectFolder)
{
    return projectFolder + u"pictures/"_s;
}

QString GetProgramPicturePath(const QString& name)
{
    return GetProgramDir() + u"pic/"_s + name;
}

PicNameCache::PicNameCache()
    : m_system(ScanFolder(GetSystemPicturesDir()))
{
    m_system.removeAll(kDefaultPictureName);
    m_system.prepend(kNoPictureName.toString());
}

void PicNameCache::SetProjectFolder(const QString& folder)
{
    m_projectFolder = folder;
    RebuildProject();
}

void PicNameCache::RebuildProject()
{
    m_project = m_projectFolder.isEmpty() ? QStringList()
                                          : ScanFolder(GetProjectPicturesDir(m_projectFolder));
}

QString PicNameCache::ResolvePath(const QString& name) const
{
    if (name == kDefaultPictureName || m_system.contains(name))
        return GetSystemPicturesDir() + name;
    return m_project.contains(name) ? GetProjectPicturesDir(m_projectFolder) + name : QString();
}

} // namespace tessaro
