#include "editor/controls/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tessaro::editor {

QPoint KeepOnScreen(const QRect& wanted, QPoint anchor)
{
    const QScreen* const screen = QGuiApplication::screenAt(anchor);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    return {std::max(area.x(), std::min(wanted.x(), area.x() + area.width() - wanted.width())),
            std::max(area.y(), std::min(wanted.y(), area.y() + area.height() - wanted.height()))};
}

} // namespace tessaro::editor
