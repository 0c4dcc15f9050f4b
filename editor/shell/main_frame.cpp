#include "editor/shell/main_frame.h"

#include "common/base/product.h"
#include "editor/controls/toolbar_layout.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"

#include <QCloseEvent>
#include <QScreen>

namespace tessaro::editor {
namespace {

// The pane does not scroll, so it starts as large as Runner's: a page made for that shows whole.
constexpr QSize kStartSize(1200, 830);

} // namespace

CMainFrame::CMainFrame()
    : m_pane(new CChildView([this] { m_commands.Update(); }))
    , m_commands(*this, *m_pane, m_session)
{
    setWindowTitle(kProductTitle.toString());
    resize(kStartSize.boundedTo(screen()->availableSize()));
    setContextMenuPolicy(Qt::NoContextMenu); // Qt would offer a list of the toolbars
    setCentralWidget(m_pane);
    setFocusProxy(m_pane);
    StartUpdateCheck();
}

void CMainFrame::Show()
{
    show();
    LoadToolbarLayout(*this, ProfileFile(GetConfigIniPath()));
    m_commands.Update();
    m_pane->setFocus();

    if (!m_pane->Canvas().IsDeviceOk()) {
        ShowError(u"无法创建3D设备，请更换显卡硬件再试。", u"系统错误");
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    SaveToolbarLayout(*this, ProfileFile(GetConfigIniPath()));
    event->setAccepted(m_session.CloseProject());
    m_pane->Invalidate();
    m_commands.Update();
}

void CMainFrame::StartUpdateCheck()
{
    connect(&m_updateTimer, &QTimer::timeout, [this] {
        if (!m_updateCheck.OnUpdateTimer())
            m_updateTimer.stop();
    });
    m_updateTimer.start(UpdateCheck::kTick);
}

} // namespace tessaro::editor
