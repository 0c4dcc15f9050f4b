#include "editor/ladder/diagram_window.h"

#include "editor/controls/toolbar_layout.h"
#include "platform/program_folder.h"

#include <QMenuBar>
#include <QScreen>

namespace tessaro::editor {

CLadderDiagramWnd::CLadderDiagramWnd(LdPageDoc& document, bool& modified, const QString& title)
    : m_tools(this)
    , m_view(document, modified, m_tools)
{
    setWindowTitle(title);
    setWindowIcon(QIcon(u":/icons/ladder/window.png"_s));
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(&m_view);
    AddMenus(document);
    LoadToolbarLayout(*this, ProfileFile(GetConfigIniPath()));
    const QRect area = screen()->availableGeometry();
    resize(sizeHint().boundedTo(area.size()));
    // Left to itself, a window manager may put the tall window partly below the screen.
    move(area.center() - rect().center());
    m_view.setFocus();
}

void CLadderDiagramWnd::Open()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    m_tools.show();
    raise();
    activateWindow();
}

void CLadderDiagramWnd::AddMenus(const LdPageDoc& document)
{
    // Del does the one or the other, so both only name it.
    QMenu* edit = menuBar()->addMenu(u"编辑"_s);
    QAction* deleteElements =
        edit->addAction(u"删除元件 \t Del"_s, &m_view, &CLDChildView::DeleteElements);
    QAction* deleteStep =
        edit->addAction(u"删除当前行 \tDel"_s, &m_view, &CLDChildView::DeleteStep);
    edit->addAction(u"插入空白行"_s, Qt::Key_Insert, &m_view, &CLDChildView::InsertStep);
    addAction(QString(), Qt::Key_Delete, &m_view, &CLDChildView::DeleteAtCursor);
    connect(edit, &QMenu::aboutToShow, this, [=, &document] {
        deleteElements->setEnabled(!document.GetSelection().empty());
        deleteStep->setEnabled(document.GetCurrentStep().has_value());
    });

    menuBar()->addMenu(u"视图"_s)->addAction(m_tools.toggleViewAction());
}

void CLadderDiagramWnd::closeEvent(QCloseEvent*)
{
    SaveToolbarLayout(*this, ProfileFile(GetConfigIniPath()));
    m_tools.hide(); // a floating toolbar would stay behind
}

} // namespace tessaro::editor
