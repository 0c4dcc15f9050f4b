#include "editor/controls/param_list.h"

#include <QKeyEvent>

namespace tessaro::editor {

void CCtrlLdCmdParamHelper::Choose()
{
    if (currentItem() && onChoose)
        onChoose(currentItem()->text());
}

void CCtrlLdCmdParamHelper::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Choose();
    else
        QListWidget::keyPressEvent(event);
}

void CCtrlLdCmdParamHelper::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Choose();
}

} // namespace tessaro::editor
