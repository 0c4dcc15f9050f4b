#pragma once

#include "platform/strings.h"

namespace tessaro {

/// The name that stands for no picture.
inline constexpr QStringView kNoPictureName = u"空";

/// Shown in place of a picture that is not known. It is not offered for choosing.
inline constexpr QStringView kDefaultPictureName = u"default.png";

/// Whether a file counts as a picture, by its extension.
bool IsPictureFileName(const QString& name);

// Folders end in a slash.
QString GetSystemPicturesDir();
QString GetProjectPicturesDir(const QString& projectFolder);
QString GetProgramPicturePath(const QString& name);

/// Knows which pictures a project can use, and where their files lie: the program's system
/// pictures, and those that were imported into the project.
class PicNameCache {
public:
    PicNameCache();

    const QString& GetProjectFolder() const { return m_projectFolder; }

    /// Turns to a project's folder (ending in a slash) and lists its pictures.
    void SetProjectFolder(const QString& folder);

    /// Lists the project's pictures again, after one was added.
    void RebuildProject();

    /// kNoPictureName, then the system pictures, then the project's.
    QStringList CollectPictureNames() const { return m_system + m_project; }

    /// The file of a name, a system picture before the project's; empty for a name not listed.
    QString ResolvePath(const QString& name) const;

private:
    QStringList m_system;
    QStringList m_project;
    QString m_projectFolder;
};

} // namespace tessaro
