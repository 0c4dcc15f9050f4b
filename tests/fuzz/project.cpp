#include "runner/app/checked_script.h"
#include "runner/comm/communication.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/sample/plain_session.h"

// No channel is opened: it would connect to whatever address the input names.
void tessaro::Fuzz(const QByteArray& input, const ScratchFolder& folder)
{
    PlainSession session;
    if (!session.OpenProject(folder.Write("project/fuzz.tpx", AsFile(input))))
        return;

    PlainProject& project = session.Project();
    runner::Communication communication;
    runner::CheckAndCompile(project.script, project.backgroundDataSet, communication,
                            runner::MonitorScope::Background)
        .RunLadderScan();
    session.OpenPage(project.startPage);
}
