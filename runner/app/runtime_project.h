#pragma once

#include "common/model/project.h"
#include "runner/app/ladder/run_script.h"

namespace tessaro::runner {

/// The project that runs, with its compiled background script.
class RProject final : public CProject {
public:
    RProject(QString path, Communication& communication);

    void SetBackgroundScript(LdPage& script) override;
    void ScanScript() { m_script.RunLadderScan(); }

    /// Closes the shown page and shows another. A failure leaves no page shown.
    bool OpenRuntimePage(const QString& pageName);

    /// As a button does it: a failure is reported, and the page that was shown is opened again.
    void GoToPage(const QString& pageName);

private:
    Communication& m_communication;
    LdRunScript m_script;
};

/// Null while no project is open.
RProject* GetRuntimeProject();

/// Opens the published project and its start page. After a failure, which is reported, neither is
/// open. The run-time hooks must be installed.
bool StartupProject();

/// One beat of the open project: the system variables move on, then the shown page's script and the
/// background's are scanned. A blink flag is up for one beat only, so neither script can miss a
/// pulse or see it twice.
void RunProjectTick();

/// Lets go of a held button, gives the last writes a moment to arrive, stops the communication and
/// closes the project, if one is open.
void CloseRuntimeProject();

} // namespace tessaro::runner
