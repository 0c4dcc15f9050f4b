#include "tests/support/desktop/installation.h"

#include <QFile>

namespace tessaro {

Installation::Installation()
{
    // The programs find their folder through their own file, so a link would not do for them.
    for (const char* program : {"Runner", "Tessaro"})
        QFile::copy(BuiltProgramDir() + program, Path(program));
    LinkProgramPictures(Path());
}

} // namespace tessaro
