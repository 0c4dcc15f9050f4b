#pragma once

#include "common/model/page.h"
#include "common/visuals/ui/canvas_widget.h"

#include <functional>

class QMenu;

namespace tessaro::editor {

/// What the pane shows while no page is open: a grey canvas that ignores all input.
class CPage_Editor_Mocker final : public IPage {
public:
    CPage_Editor_Mocker();
    void SetScript(LdPage&) override {}
};

/// The main frame's client area. It shows the open page and hands it the mouse and the arrow keys.
class CChildView final : public CanvasWidget {
public:
    /// `afterInput` is called whenever the page may have changed its selection or its undo stack.
    explicit CChildView(std::function<void()> afterInput);

    /// Pops up on a right click while a page is open.
    void SetContextMenu(QMenu& menu) { m_contextMenu = &menu; }

    /// Ends a drag whose release has not come.
    void CancelGesture();

private:
    void OnPaint(const Rect& rect) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    IPage& Target();

    CPage_Editor_Mocker m_noPage;
    std::function<void()> m_afterInput;
    QMenu* m_contextMenu = nullptr;
};

} // namespace tessaro::editor
