#include "runner/app/child_view.h"

#include "common/visuals/redraw.h"
#include "platform/mouse.h"
#include "runner/app/runtime_page.h"

namespace tessaro::runner {

CChildView::CChildView()
    : CanvasWidget(GetCanvas())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void CChildView::RedrawView()
{
    if (const IPage* page = GetShownPage())
        page->OnPaint(Canvas(), Rect::At({}, Canvas().GetSize()));
    else
        RedrawAll(Canvas(), GetControlManager());
}

void CChildView::OnPaint(const Rect&)
{
    RedrawView();
}

void CChildView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    LoseMouse(); // ends an earlier press whose release went elsewhere
    if (IPage* page = GetShownPage())
        page->OnLButtonDown(Canvas(), PointOf(*event), event->modifiers());
    m_isHeld = true;
}

void CChildView::mouseDoubleClickEvent(QMouseEvent*)
{
    // Not a second press, which would undo what the first did to a switch.
}

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        LoseMouse();
    else if (IPage* page = GetShownPage())
        page->OnMouseMove(Canvas(), PointOf(*event));
}

void CChildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_isHeld = false;
    if (IPage* page = GetShownPage())
        page->OnLButtonUp(Canvas(), PointOf(*event));
}

// A menu, a dialog or another program has taken over, and may well get the release.
void CChildView::focusOutEvent(QFocusEvent*)
{
    LoseMouse();
}

void CChildView::hideEvent(QHideEvent*)
{
    LoseMouse();
}

void CChildView::LoseMouse()
{
    if (std::exchange(m_isHeld, false) && GetShownPage())
        GetShownPage()->OnMouseLost(Canvas());
}

} // namespace tessaro::runner
