#include "editor/shell/application.h"

#include "editor/shell/main_frame.h"
#include "editor/update/sponsors.h"
#include "platform/ui/interface_language.h"
#include "platform/ui/message_box.h"

namespace tessaro::editor {

CTessaroApp::CTessaroApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(u"Tessaro"_s);
    setWindowIcon(EditorIcon(u"program"));
    InstallChineseInterface();
    SetMessageHandler(AskUser);
    LoadSponsorList(GetSponsorList());
}

int CTessaroApp::Run()
{
    CMainFrame frame;
    frame.Show();
    return exec();
}

} // namespace tessaro::editor
