#include "common/visuals/pictures_manager.h"

namespace tessaro {

int PicturesManager::LookupPictureIndex(const QString& name)
{
    const auto known = m_indices.find(name);
    if (known != m_indices.end() && m_entries[known->second].texture)
        return known->second;
    return ReloadPicture(name);
}

int PicturesManager::ReservePictureIndex(const QString& name)
{
    if (name.isEmpty())
        return kUnknownPicture;
    if (name == kNoPictureName)
        return kNoPicture;
    const auto [place, isNew] = m_indices.try_emplace(name, static_cast<int>(m_entries.size()));
    if (isNew)
        m_entries.push_back({name});
    return place->second;
}

int PicturesManager::ReloadPicture(const QString& name)
{
    if (name == kNoPictureName)
        return kNoPicture;

    std::unique_ptr<Texture> texture = Read(name);
    if (!texture && !m_indices.contains(name))
        return kUnknownPicture;

    const int index = ReservePictureIndex(name);
    PictureEntry& entry = m_entries[index];
    entry.texture = std::move(texture);
    entry.wasRead = true;
    return entry.texture ? index : kUnknownPicture;
}

QString PicturesManager::GetPictureName(int index) const
{
    if (index == kNoPicture)
        return kNoPictureName.toString();
    return IsEntry(index) ? m_entries[index].name : QString();
}

Size PicturesManager::GetPictureSize(int index) const
{
    const Texture* texture = TextureOf(index);
    return texture ? texture->GetSize() : Size{};
}

bool PicturesManager::IsValidPicture(int index) const
{
    return index == kNoPicture || TextureOf(index);
}

const Texture* PicturesManager::GetPictureTexture(int index)
{
    if (index == kNoPicture)
        return nullptr;
    return TextureOf(IsValidPicture(index) ? index
                                           : LookupPictureIndex(kDefaultPictureName.toString()));
}

const Texture* PicturesManager::GetProgramPicture(const QString& name)
{
    std::unique_ptr<Texture>& texture = m_programPictures[name];
    if (!texture)
        texture = Texture::Load(GetProgramPicturePath(name));
    return texture.get();
}

void PicturesManager::ReleaseAllPictures()
{
    for (PictureEntry& entry : m_entries) {
        entry.texture.reset();
        entry.wasRead = false;
    }
    m_programPictures.clear();
}

bool PicturesManager::IsEntry(int index) const
{
    return index >= 0 && index < std::ssize(m_entries);
}

std::unique_ptr<Texture> PicturesManager::Read(const QString& name) const
{
    const QString path = m_names.ResolvePath(name);
    return path.isEmpty() ? nullptr : Texture::Load(path);
}

const Texture* PicturesManager::TextureOf(int index) const
{
    if (!IsEntry(index))
        return nullptr;
    const PictureEntry& entry = m_entries[index];
    if (!std::exchange(entry.wasRead, true))
        entry.texture = Read(entry.name);
    return entry.texture.get();
}

PicturesManager& GetPicturesManager()
{
    static PicturesManager pictures;
    return pictures;
}

} // namespace tessaro
