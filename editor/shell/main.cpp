#include "editor/shell/application.h"

int main(int argc, char** argv)
{
    return tessaro::editor::CTessaroApp(argc, argv).Run();
}
