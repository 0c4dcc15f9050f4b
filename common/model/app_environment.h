#pragma once

#include "common/model/element_type.h"
#include "common/model/project.h"

#include <functional>
#include <memory>
#include <vector>

namespace tessaro {

class PControl;

enum class ProjectEvent {
    Opened,  ///< the project or page is complete
    Closing, ///< nothing of it has been deleted yet
};

/// The page is null when a project without an open page is told to close it.
using PageObserver = std::function<void(CProject&, IPage*, ProjectEvent)>;
using ProjectObserver = std::function<void(CProject&, ProjectEvent)>;

/// What the editor writes beside its elements.
struct DisplayFlags {
    bool addresses = true;
    bool names = true;
};

/// How shared code reaches the program that it runs in. Each program fills the hooks and registers
/// its observers at start-up; a hook that a program has no use for stays empty. Used on the
/// user-interface thread only.
struct AppEnvironment {
    /// Owns the open project, from before its observers hear of it until after it has closed.
    std::unique_ptr<CProject> sessionProject;

    // Kept by TrackCurrentProject and TrackShownPage: set while the object is complete and open.
    CProject* currentProject = nullptr;
    IPage* shownPage = nullptr;

    /// Makes the program's own kind of element for the page reader; null for a type it lacks.
    std::function<std::unique_ptr<PControl>(ElementTypeCode)> elementFactory;

    // The editor validates a script and the page's elements again after what they rely on changed.
    std::function<void()> pageRevalidateHook;
    std::function<void()> projectRevalidateHook;

    DisplayFlags displayFlags;

    // Called in the order in which they are listed.
    std::vector<PageObserver> pageObservers;
    std::vector<ProjectObserver> projectObservers;

    // Empty while no page, or no project, is open.
    const DataSet& PageDataSet() const;
    const DataSet& BackgroundDataSet() const;
    QStringList GetProjectPageNames() const;
};

AppEnvironment& GetAppEnvironment();

void NotifyPageObservers(ProjectEvent event, CProject& project, IPage* page);
void NotifyProjectObservers(ProjectEvent event, CProject& project);

} // namespace tessaro
