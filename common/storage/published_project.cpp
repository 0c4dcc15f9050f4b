#include "common/storage/published_project.h"

#include "common/base/folder_walk.h"
#include "common/base/paths.h"
#include "common/model/project.h"
#include "platform/program_folder.h"

namespace tessaro {
namespace {

class ProjectFileFilter : public FileFilter {
public:
    void Filter(const QString& path, bool isDirectory) override
    {
        if (!isDirectory && GetExtension(path) == kProjectFileExtension)
            found = path;
    }

    bool IsDone() const override { return !found.isEmpty(); }

    QString found;
};

} // namespace

QString GetPublishedDir()
{
    return GetProgramDir() + u"project/"_s;
}

QString FindProjectFile(const QString& folder)
{
    ProjectFileFilter filter;
    TraverseFolder walk(folder);
    walk.AddFilter(filter);
    walk.Run();
    return filter.found;
}

} // namespace tessaro
