#pragma once

#include <QRect>

namespace tessaro::editor {

/// Where to put a window so that it lies as near to the wanted place as it can without leaving the
/// screen at `anchor`, or the main screen if there is none at that point.
QPoint KeepOnScreen(const QRect& wanted, QPoint anchor);

} // namespace tessaro::editor
