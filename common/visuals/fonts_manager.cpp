#include "common/visuals/fonts_manager.h"

#include "platform/interface_language.h"
#include "platform/raster/raster.h"

namespace tessaro {
namespace {

constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

/// Sizes come from files, and no letter taller than this fits on a screen.
constexpr std::int64_t kMaxPixelSize = 2048;

/// What a font remembers of the texts it measured: the short ones, and a page's worth.
constexpr qsizetype kMaxRememberedLength = 256;
constexpr qsizetype kMaxRemembered = 4096;

QFont CreateFont(FontDescription description)
{
    const int points =
        description.pointSize != 0 ? description.pointSize : FontDescription().pointSize;
    const std::int64_t pixels = std::abs(std::int64_t{points}) * kDotsPerInch / kPointsPerInch;

    QFont font(kElementFace.toString());
    font.setPixelSize(static_cast<int>(std::min(pixels, kMaxPixelSize)));
    font.setBold(description.bold);
    return font;
}

} // namespace

FontsManager::FontsManager()
{
    GetFont(FontDescription().pointSize, false);
}

int FontsManager::GetFont(int pointSize, bool bold)
{
    const FontDescription wanted{pointSize, bold};
    const auto index =
        std::ranges::find(m_entries, wanted, &FontEntry::description) - m_entries.begin();
    if (index == std::ssize(m_entries))
        m_entries.push_back({wanted, CreateFont(wanted)});
    return static_cast<int>(index);
}

std::optional<FontDescription> FontsManager::Describe(int index) const
{
    return Find(index) ? std::optional(m_entries[index].description) : std::nullopt;
}

Size FontsManager::Measure(int index, const QString& text) const
{
    const QFont* font = Find(index);
    if (!font)
        return {};
    if (text.size() > kMaxRememberedLength)
        return Raster::MeasureText(text, *font);

    QHash<QString, Size>& measured = m_entries[index].measured;
    if (const auto known = measured.constFind(text); known != measured.cend())
        return *known;
    if (measured.size() == kMaxRemembered)
        measured.clear();
    return *measured.insert(text, Raster::MeasureText(text, *font));
}

const QFont* FontsManager::Find(int index) const
{
    return index >= 0 && index < std::ssize(m_entries) ? &m_entries[index].font : nullptr;
}

FontsManager& GetFontsManager()
{
    static FontsManager fonts;
    return fonts;
}

} // namespace tessaro
