#include "common/model/app_environment.h"

namespace tessaro {
namespace {

const DataSet kNoData;

} // namespace

const DataSet& AppEnvironment::PageDataSet() const
{
    return shownPage ? shownPage->GetDataSet() : kNoData;
}

const DataSet& AppEnvironment::BackgroundDataSet() const
{
    return currentProject ? currentProject->backgroundDataSet : kNoData;
}

QStringList AppEnvironment::GetProjectPageNames() const
{
    return currentProject ? currentProject->GetPageNames() : QStringList();
}

AppEnvironment& GetAppEnvironment()
{
    static AppEnvironment environment;
    return environment;
}

void NotifyPageObservers(ProjectEvent event, CProject& project, IPage* page)
{
    for (const PageObserver& observer : GetAppEnvironment().pageObservers)
        observer(project, page, event);
}

void NotifyProjectObservers(ProjectEvent event, CProject& project)
{
    for (const ProjectObserver& observer : GetAppEnvironment().projectObservers)
        observer(project, event);
}

} // namespace tessaro
