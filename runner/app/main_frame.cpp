#include "runner/app/main_frame.h"

#include "common/base/product.h"
#include "runner/app/dialogs/about_dialog.h"
#include "runner/app/dialogs/login_dialogs.h"
#include "runner/app/runtime_hooks.h"
#include "runner/app/runtime_page.h"
#include "runner/app/runtime_project.h"
#include "runner/comm/communication.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>

namespace tessaro::runner {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{100};
constexpr QSize kFirstSize{1200, 800};
constexpr QSize kFrameAllowance{16, 64}; // for the window manager's borders and title

// Set in the environment, this has every tick redraw the whole view, as Runner used to: it lets a
// benchmark measure what redrawing only the changes saves.
const bool kRedrawsWholeView = qEnvironmentVariableIsSet("TESSARO_REDRAW_WHOLE_VIEW");

QString FormatMainWindowTitle(const CProject& project)
{
    return u"%1->%2 - %3"_s.arg(project.name, project.currentPage->GetName(), kProductTitle);
}

} // namespace

CMainFrame::CMainFrame()
    : m_view(new CChildView)
    , m_systemInfo(new CDlgSystemInfo(this))
{
    InstallRuntimeHooks();
    setCentralWidget(m_view);
    m_view->setFocus();
    CreateMenus();
    // Left to itself, a window manager may put the window partly below the screen.
    const QRect area = screen()->availableGeometry();
    resize(kFirstSize.boundedTo(area.size() - kFrameAllowance));
    move(area.center() - rect().center());

    connect(&m_tickTimer, &QTimer::timeout, this, &CMainFrame::OnTick);
    connect(&m_watchTimer, &QTimer::timeout, this, &CMainFrame::WatchTerminals);
}

CMainFrame::~CMainFrame()
{
    CloseRuntimeProject();
}

bool CMainFrame::Start()
{
    if (!StartupProject())
        return false;
    setWindowTitle(FormatMainWindowTitle(*GetRuntimeProject()));
    show();
    m_tickTimer.start(kTickPeriod);
    m_watchTimer.start(kTerminalWatchPeriod);
    return true;
}

void CMainFrame::CreateMenus()
{
    UserManager& users = GetUserManager();

    QMenu* system = menuBar()->addMenu(u"系统(&S)"_s);
    system->addAction(u"管理员登录..."_s, [this, &users] { CDlgAdminLogin(this, users).exec(); });
    system->addAction(u"登录..."_s, [this, &users] { CDlgLogin(this, users).exec(); });
    system->addAction(u"登出"_s, [&users] { users.currentUser = {}; });
    system->addSeparator();
    system->addAction(u"退出"_s, [this] { close(); });

    menuBar()->addMenu(u"查看(&V)"_s)->addAction(u"通讯状态"_s, [this] {
        CDlgCommStatus(this, [] { return GetCommunication().GetTerminalStatuses(); }).exec();
    });
    menuBar()->addMenu(u"帮助(&H)"_s)->addAction(u"关于%1..."_s.arg(kProductTitle), [this] {
        CAboutDlg(this).exec();
    });
}

// With one timer for the scripts and the redraw, what a script does shows in the same frame.
void CMainFrame::OnTick()
{
    RunProjectTick();
    if (kRedrawsWholeView)
        m_view->RedrawView();
    else
        m_view->RedrawChanged();
}

void CMainFrame::WatchTerminals()
{
    m_systemInfo->ShowFailedTerminals(GetCommunication().GetTerminalStatuses(),
                                      GetChannelInfoManager());
}

void CMainFrame::closeEvent(QCloseEvent*)
{
    QApplication::exit(EXIT_SUCCESS);
}

} // namespace tessaro::runner
