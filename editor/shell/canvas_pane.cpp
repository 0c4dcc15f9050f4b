#include "editor/shell/canvas_pane.h"

#include "common/model/app_environment.h"
#include "editor/page/page_editor.h"
#include "editor/shell/editor_environment.h"
#include "platform/mouse.h"

#include <QMenu>

namespace tessaro::editor {
namespace {

constexpr Color kNoPageColor{0x888888};

} // namespace

CPage_Editor_Mocker::CPage_Editor_Mocker()
    : IPage({})
{
    SetBackColor(kNoPageColor);
}

CChildView::CChildView(std::function<void()> afterInput)
    : CanvasWidget(GetCanvas())
    , m_afterInput(std::move(afterInput))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CChildView::CancelGesture()
{
    if (CPage_Editor* const page = GetCurrentPageEditor())
        page->CancelGesture();
}

void CChildView::OnPaint(const Rect& rect)
{
    Target().OnPaint(Canvas(), rect);
}

void CChildView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Target().OnLButtonDown(Canvas(), PointOf(*event), event->modifiers());
    m_afterInput();
}

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton)) {
        Target().OnMouseMove(Canvas(), PointOf(*event));
        return;
    }
    CancelGesture(); // a menu or a message box may have taken the release
    setCursor(Target().OnSetCursor(PointOf(*event)));
}

void CChildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Target().OnLButtonUp(Canvas(), PointOf(*event));
    setCursor(Target().OnSetCursor(PointOf(*event)));
    m_afterInput();
}

void CChildView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Target().OnLButtonDblClk(Canvas(), PointOf(*event));
    PageRevalidateHook();
    Invalidate();
}

void CChildView::keyPressEvent(QKeyEvent* event)
{
    const auto key = static_cast<Qt::Key>(event->key());
    if (key < Qt::Key_Left || key > Qt::Key_Down) {
        CanvasWidget::keyPressEvent(event);
        return;
    }
    Target().OnKeyDown(Canvas(), key);
    m_afterInput();
}

void CChildView::contextMenuEvent(QContextMenuEvent* event)
{
    if (GetCurrentPageEditor())
        m_contextMenu->popup(event->globalPos());
}

IPage& CChildView::Target()
{
    IPage* const page = GetAppEnvironment().shownPage;
    return page ? *page : m_noPage;
}

} // namespace tessaro::editor
