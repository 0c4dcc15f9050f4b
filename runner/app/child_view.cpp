#include "runner/app/child_view.h"

#include "common/visuals/redraw.h"
#include "platform/mouse.h"
#include "runner/app/elements/element.h"
#include "runner/app/runtime_page.h"

namespace tessaro::runner {
namespace {

std::vector<Rect> TakeChanges(CCanvas& canvas)
{
    std::vector<Rect> stale;
    for (const auto& element : GetControlManager().Elements())
        static_cast<PRElement&>(*element).TakeChanges(canvas, stale);
    return stale;
}

std::int64_t Area(const Rect& rect)
{
    return std::int64_t{rect.Width()} * rect.Height();
}

/// Where two overlap, drawing them one by one would draw the overlap twice. Where they lie close,
/// drawing and showing each costs more than the few pixels between them.
bool AreBetterUnited(const Rect& a, const Rect& b)
{
    return a.Intersects(b) || Area(a.United(b)) <= 2 * (Area(a) + Area(b));
}

/// The rectangles to redraw, some of them united.
std::vector<Rect> Coalesce(const std::vector<Rect>& rects)
{
    std::vector<Rect> apart;
    for (Rect rect : rects) {
        if (rect.IsEmpty())
            continue;
        for (auto other = apart.begin(); other != apart.end();) {
            if (AreBetterUnited(*other, rect)) {
                rect = rect.United(*other);
                apart.erase(other);
                other = apart.begin(); // the union may now be better united with one passed
            } else {
                ++other;
            }
        }
        apart.push_back(rect);
    }
    return apart;
}

} // namespace

CChildView::CChildView()
    : CanvasWidget(GetCanvas())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void CChildView::RedrawView()
{
    TakeChanges(Canvas()); // all of it is drawn anyway
    if (const IPage* page = GetShownPage())
        page->OnPaint(Canvas(), Rect::At({}, Canvas().GetSize()));
    else
        RedrawAll(Canvas(), GetControlManager());
}

void CChildView::RedrawChanged()
{
    CPage_Runner* page = GetShownPage();
    if (!page)
        return;
    // A new page is drawn over all of the old one. A lost device may have lost earlier changes.
    if (page->TakeFirstFrame() || !Canvas().IsDeviceOk())
        return RedrawView();
    for (const Rect& rect : Coalesce(TakeChanges(Canvas())))
        page->OnPaint(Canvas(), rect);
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
