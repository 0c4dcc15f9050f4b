#include "common/model/elements/property_list.h"
#include "common/storage/session.h"
#include "common/visuals/redraw.h"
#include "runner/app/alarms/alarm_runtime.h"
#include "runner/app/elements/element_factory.h"
#include "runner/app/runtime_page.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/sample/sample_project.h"

namespace tessaro {
namespace {

const QString kPage = u"首页"_s;

void Draw()
{
    CCanvas canvas;
    canvas.Create({800, 500});
    RedrawAll(canvas, GetControlManager());
}

bool OpenAsTheEditorDoes(PlainSession& session)
{
    if (!session.OpenPage(kPage))
        return false;
    Draw();
    for (const auto& element : GetControlManager().Elements())
        SaveProperties(RecordOf(*element->Clone()));
    ClosePage(session.Project());
    return true;
}

void OpenAsRunnerDoes(PlainSession& session)
{
    runner::Communication communication;
    runner::AlarmRuntime alarms;
    GetAppEnvironment().elementFactory = [&](ElementTypeCode type) {
        return runner::CreateRuntimeElement(type, {communication, GetUserManager(), alarms});
    };
    OpenPage(kPage, session.Project(), [&](const QString& name) {
        return std::make_unique<runner::CPage_Runner>(name, communication);
    });
    runner::GetShownPage()->ScanScript();
    Draw();
    ClosePage(session.Project());
}

} // namespace

void Fuzz(const QByteArray& input, const ScratchFolder& folder)
{
    static const QString project = WriteSampleProject(folder.Path());
    folder.Write(kPage, AsFile(input));

    PlainSession session;
    if (session.OpenProject(project) && OpenAsTheEditorDoes(session))
        OpenAsRunnerDoes(session);
}

} // namespace tessaro
