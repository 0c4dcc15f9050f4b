#include "runner/app/checked_script.h"

#include "common/ladder/checker.h"
#include "common/ladder/script.h"
#include "platform/message_box.h"

namespace tessaro::runner {
namespace {

bool Check(LdPage& script, const LdChecker& checker, QStringView warning)
{
    script.checker = &checker;
    const bool valid = ValidateLdPage(script);
    script.checker = nullptr;
    if (!valid)
        ShowWarning(warning);
    return valid;
}

} // namespace

LdRunScript CheckAndCompile(LdPage& script, const DataSet& dataSet, Communication& communication,
                            MonitorScope scope)
{
    const bool valid = scope == MonitorScope::Page
        ? Check(script, LdCheckerForPage(dataSet),
                u"本页脚本语法检查失败，将不会运行任何一行脚本。")
        : Check(script, LdCheckerForProj(dataSet),
                u"后台脚本语法检查失败，将不会运行任何一行脚本。");
    return valid ? CompilePageLadder(script, communication, scope) : LdRunScript();
}

} // namespace tessaro::runner
