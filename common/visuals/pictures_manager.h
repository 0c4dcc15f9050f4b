#pragma once

#include "common/visuals/picture_names.h"
#include "platform/raster/texture.h"

#include <map>
#include <memory>
#include <vector>

namespace tessaro {

/// The index of kNoPictureName.
inline constexpr int kNoPicture = -2;

/// The index of a name that is unknown, or whose file did not load.
inline constexpr int kUnknownPicture = -1;

/// Turns the names of pictures into the indices that records hold, and those into textures. An
/// index means the same name for good, so a record may outlive its page, as on the clipboard.
class PicturesManager {
public:
    PicNameCache& Names() { return m_names; }
    const PicNameCache& Names() const { return m_names; }

    /// The index of a name, whose picture is loaded if need be. A failure is not remembered.
    int LookupPictureIndex(const QString& name);

    /// The index of a name from a file, whether or not there is such a picture, so that the name
    /// can be saved again. Only the empty name gives kUnknownPicture.
    int ReservePictureIndex(const QString& name);

    /// As LookupPictureIndex, but reads the file again, after it was replaced.
    int ReloadPicture(const QString& name);

    /// Empty for an unknown index.
    QString GetPictureName(int index) const;

    /// 0 by 0 where there is no picture.
    Size GetPictureSize(int index) const;

    /// True for kNoPicture and for a picture that loaded.
    bool IsValidPicture(int index) const;

    /// Null for kNoPicture; the default picture in place of one that is not valid.
    const Texture* GetPictureTexture(int index);

    /// One of the pictures that the visuals are made of; null when it does not load.
    const Texture* GetProgramPicture(const QString& name);

    /// Frees every texture, as a page closes. A picture that is used again is read again.
    void ReleaseAllPictures();

private:
    struct PictureEntry {
        QString name;
        mutable std::unique_ptr<Texture> texture;
        mutable bool wasRead = false;
    };

    bool IsEntry(int index) const;
    std::unique_ptr<Texture> Read(const QString& name) const;
    const Texture* TextureOf(int index) const;

    PicNameCache m_names;
    std::vector<PictureEntry> m_entries;
    std::map<QString, int> m_indices;
    std::map<QString, std::unique_ptr<Texture>> m_programPictures;
};

PicturesManager& GetPicturesManager();

} // namespace tessaro
