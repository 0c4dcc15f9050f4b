#include "platform/program_folder.h"

#include <QFileInfo>

namespace tessaro {
namespace {

QString GetModulePath()
{
    return QFileInfo(u"/proc/self/exe"_s).symLinkTarget();
}

QString& ProgramDir()
{
    static QString folder = GetModulePath().section(u'/', 0, -2) + u'/';
    return folder;
}

} // namespace

QString GetProgramDir()
{
    return ProgramDir();
}

QString GetConfigIniPath()
{
    return GetProgramDir() + u"Config.ini"_s;
}

void SetProgramDir(const QString& folder)
{
    ProgramDir() = folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace tessaro
