#pragma once

#include "common/model/project.h"

#include <functional>
#include <memory>

// Opening and closing, for one project and one of its pages at a time. Each program brings its own
// kind of project and page, and sets AppEnvironment's element factory before it opens any.

namespace tessaro {

/// Makes a project the session's and tells the observers. Nothing is read or written. The previous
/// project must have been closed.
CProject& NewProject(std::unique_ptr<CProject> project);

/// Reads the file at the path of a new project and makes that the session's. The observers run
/// before it gets its script. Null when the file is refused, and then no observer runs. The
/// previous project must have been closed.
CProject* OpenProject(std::unique_ptr<CProject> project);

/// Closes the page of the session's project and then the project, if there is one.
void CloseProject();

/// As CloseProject, but the page goes with its project and the page observers are not told.
void ReleaseProject();

using PageFactory = std::function<std::unique_ptr<IPage>(const QString& name)>;

/// Whether the named page is open afterwards. Nothing happens for an empty name or the name of the
/// open page. Otherwise the open page is closed first, so a failure leaves the project without one.
/// The observers run before the page gets its script.
bool OpenPage(QString name, CProject& project, const PageFactory& createPage);

/// Makes a page the current one of a project that has none, and tells the observers.
IPage& ShowPage(std::unique_ptr<IPage> page, CProject& project);

/// Tells the observers, even when no page is open, and then deletes the page.
void ClosePage(CProject& project);

} // namespace tessaro
