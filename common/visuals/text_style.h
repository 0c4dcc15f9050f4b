#pragma once

#include "common/visuals/color.h"
#include "platform/strings.h"

namespace tessaro {

/// Files carry these numbers. Any other is drawn like Left.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };

/// A text and how it is drawn. Unlike that of a shape, its colour's alpha counts.
struct TextStyle {
    QString text;
    Color color{0xFF000000};
    int font = 0; ///< an index of the FontsManager
    TextAlign align = TextAlign::Left;

    bool operator==(const TextStyle&) const = default;
};

} // namespace tessaro
