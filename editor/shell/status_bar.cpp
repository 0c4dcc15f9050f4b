#include "editor/shell/status_bar.h"

#include "platform/strings.h"
#include "platform/ui/keyboard_locks.h"

#include <QEvent>

namespace tessaro::editor {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
    , m_caps(AddIndicator(u"大写"_s))
    , m_num(AddIndicator(u"数字"_s))
    , m_scroll(AddIndicator(u"滚动"_s))
{
    // Keys that no child wants, the lock keys among them, end up at the window.
    window()->installEventFilter(this);
}

bool StatusBar::eventFilter(QObject*, QEvent* event)
{
    if (isVisible()
        && (event->type() == QEvent::KeyRelease || event->type() == QEvent::WindowActivate))
        UpdateIndicators();
    return false;
}

void StatusBar::showEvent(QShowEvent* event)
{
    QStatusBar::showEvent(event);
    UpdateIndicators();
}

QLabel* StatusBar::AddIndicator(const QString& text)
{
    auto* const indicator = new QLabel(text);
    addPermanentWidget(indicator);
    return indicator;
}

void StatusBar::UpdateIndicators()
{
    const KeyboardLocks locks = GetKeyboardLocks();
    m_caps->setEnabled(locks.caps);
    m_num->setEnabled(locks.num);
    m_scroll->setEnabled(locks.scroll);
}

} // namespace tessaro::editor
