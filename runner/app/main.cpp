#include "runner/app/runner_app.h"

int main(int argc, char** argv)
{
    return tessaro::runner::CRunnerApp(argc, argv).Run();
}
