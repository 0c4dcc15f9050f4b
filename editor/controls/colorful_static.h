#pragma once

#include "common/visuals/color.h"

#include <QLabel>

namespace tessaro::editor {

/// A line of plain text in colours of its own.
class CColorfulStatic : public QLabel {
public:
    CColorfulStatic(Color text, Color background);
};

} // namespace tessaro::editor
