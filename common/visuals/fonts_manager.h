#pragma once

#include "platform/geometry.h"
#include "platform/strings.h"

#include <QFont>
#include <QHash>

#include <deque>
#include <optional>

namespace tessaro {

struct FontDescription {
    int pointSize = 9;
    bool bold = false;

    bool operator==(const FontDescription&) const = default;
};

/// The fonts of the texts on a page, all in the face kElementFace. Records hold an index, which
/// stays valid for good; index 0 is 9 points, not bold.
class FontsManager {
public:
    FontsManager();

    /// The index of a font, which is added when it is new.
    int GetFont(int pointSize, bool bold);

    /// What the font was asked for with; nothing for an unknown index.
    std::optional<FontDescription> Describe(int index) const;

    /// The room that a text takes; none for an unknown index. Short texts are measured once.
    Size Measure(int index, const QString& text) const;

    /// Null for an unknown index.
    const QFont* Find(int index) const;

private:
    struct FontEntry {
        FontDescription description;
        QFont font;
        mutable QHash<QString, Size> measured; ///< every redraw lays the same buttons out
    };

    std::deque<FontEntry> m_entries;
};

FontsManager& GetFontsManager();

} // namespace tessaro
