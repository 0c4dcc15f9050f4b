#include "runner/app/runtime_page.h"

#include "common/model/app_environment.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/pictures_manager.h"
#include "runner/app/checked_script.h"
#include "runner/app/elements/element.h"

namespace tessaro::runner {

CPage_Runner::CPage_Runner(QString name, Communication& communication)
    : IPage(std::move(name))
    , m_communication(communication)
{
}

CPage_Runner::~CPage_Runner()
{
    m_script = {}; // it refers to the elements
    GetControlManager().Clear();
    m_communication.RemoveMonitorTasks(MonitorScope::Page);
    GetPicturesManager().ReleaseAllPictures();
}

void CPage_Runner::SetScript(LdPage& script)
{
    m_script = CheckAndCompile(script, GetDataSet(), m_communication, MonitorScope::Page);
}

void CPage_Runner::OnLButtonDown(CCanvas& canvas, Point point, Qt::KeyboardModifiers)
{
    m_captured =
        static_cast<PRElement*>(GetControlManager().HitTestElement(point, HitTest::ShownOnly));
    if (m_captured)
        m_captured->OnMouseDown(canvas, point);
}

void CPage_Runner::OnMouseMove(CCanvas& canvas, Point point)
{
    if (m_captured)
        m_captured->OnMouseMove(canvas, point);
}

void CPage_Runner::OnLButtonUp(CCanvas& canvas, Point point)
{
    if (PRElement* element = std::exchange(m_captured, nullptr))
        element->OnMouseUp(canvas, point);
}

void CPage_Runner::OnMouseLost(CCanvas& canvas)
{
    if (PRElement* element = std::exchange(m_captured, nullptr))
        element->OnMouseLost(canvas);
}

CPage_Runner* GetShownPage()
{
    return static_cast<CPage_Runner*>(GetAppEnvironment().shownPage);
}

} // namespace tessaro::runner
