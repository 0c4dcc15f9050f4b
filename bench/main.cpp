#include "platform/program_folder.h"
#include "platform/ui/interface_language.h"
#include "tests/support/folders.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    tessaro::InstallChineseInterface();

    const tessaro::ScratchFolder programFolder;
    tessaro::LinkProgramPictures(programFolder.Path());
    tessaro::SetProgramDir(programFolder.Path());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
