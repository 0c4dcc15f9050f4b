#include "tests/support/desktop/installation.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/testing.h"

namespace tessaro::editor {
namespace {

TEST(Program, PublishesANewProjectThatRunnerStarts)
{
    const Installation installation;
    QFile::copy(SourceDir() + u"resources/Config.ini"_s, installation.Path(u"Config.ini"_s));
    const ScratchFolder project;
    const VirtualDesktop desktop;
    const QString title = u"工程1->首页 - Tessaro组态软件"_s;

    const auto editor = desktop.Start(installation.Path(u"Tessaro"_s));
    desktop.WaitForActiveWindow(u"Tessaro组态软件"_s);
    desktop.PressKeys({u"alt+f"_s, u"Return"_s});
    desktop.WaitForActiveWindow(u"新建工程"_s);
    desktop.Type(u"\t%1\n"_s.arg(project.Path(u"plant.tpx"_s)));
    desktop.WaitForActiveWindow(u"设置通道参数"_s);
    desktop.PressKeys({u"Escape"_s});

    desktop.WaitForActiveWindow(title);
    desktop.PressKeys({u"alt+p"_s, u"Up"_s, u"Return"_s});
    desktop.WaitForActiveWindow(u"提示"_s);
    desktop.PressKeys({u"Return"_s});
    desktop.WaitForActiveWindow(title);
    desktop.PressKeys({u"alt+f"_s, u"x"_s});
    EXPECT_EQ(editor->WaitForExit(), 0);
    desktop.WaitUntilGone(title);

    const auto runner = desktop.Start(installation.Path(u"Runner"_s));
    desktop.WaitForWindow(title);
    EXPECT_EQ(runner->Terminate(), 0);
}

} // namespace
} // namespace tessaro::editor
