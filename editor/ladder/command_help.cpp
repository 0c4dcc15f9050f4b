#include "editor/ladder/command_help.h"

#include "common/ladder/command.h"

#include <map>
#include <vector>

namespace tessaro::editor {
namespace {

struct LdCmdParamHelper {
    QStringView description;
    std::vector<QStringView> params;
};

constexpr QStringView kHint =
    u"输入指令时，按↓键，将显示提示。按下回车键或者鼠标左击可以直接选中。";

constexpr QStringView kElement = u"元件名称";
constexpr QStringView kVariable = u"存放数据的变量";

const LdCmdParamHelper& GetLdCmdParamHelperById(LdCommandId id)
{
    using enum LdCommandId;
    static const std::map<LdCommandId, LdCmdParamHelper> helpers = {
        {SetBkColor, {u"设置元件的背景颜色", {kElement, u"背景颜色"}}},
        {SetBarColor, {u"设置元件的进度条颜色", {kElement, u"进度条颜色"}}},
        {SetTextColor, {u"设置元件的文字颜色", {kElement, u"文字颜色"}}},
        {SetText, {u"设置元件的文字", {kElement, u"文字"}}},
        {Show, {u"使元件可见", {kElement}}},
        {Hide, {u"隐藏元件，使元件不可见", {kElement}}},
        {GetX, {u"获取元件X轴坐标位置", {kElement, kVariable}}},
        {GetY, {u"获取元件Y轴坐标位置", {kElement, kVariable}}},
        {GetWidth, {u"获取元件宽度", {kElement, kVariable}}},
        {GetHeight, {u"获取元件高度", {kElement, kVariable}}},
        {SetX, {u"设置元件X坐标位置", {kElement, kVariable}}},
        {SetY, {u"设置元件Y坐标位置", {kElement, kVariable}}},
        {SetWidth, {u"设置元件宽度", {kElement, kVariable}}},
        {SetHeight, {u"设置元件高度", {kElement, kVariable}}},
        {Add, {u"加法运算 +", {u"加数", u"被加数", u"结果"}}},
        {Subt, {u"减法运算 -", {u"被减数", u"减数", u"结果"}}},
        {Move, {u"赋值 =", {u"源数据", u"目标数"}}},
        {Mult, {u"乘法运算 *", {u"乘数", u"被乘数", u"结果"}}},
        {Division, {u"除法运算 /", {u"被除数", u"除数", u"结果"}}},
        {SetCoil, {u"设置线圈或者点变量为ON", {u"点变量"}}},
        {ResetCoil, {u"设置线圈或者点变量为Off", {u"点变量"}}},
        {SetPicture, {u"切换元件的图片", {kElement, u"图片名称"}}},
    };
    return helpers.at(id);
}

} // namespace

QString ComposeCommandHelp(const QString& name)
{
    const LdCommandEntry* command = FindLdCommandEntry(FindLdCommandId(name));
    if (!command)
        return kHint.toString();

    const LdCmdParamHelper& helper = GetLdCmdParamHelperById(command->id);
    QString help = u"%1: %2.  参数："_s.arg(command->name, helper.description);
    for (int number = 1; const QStringView param : helper.params)
        help += u"   (%1) %2."_s.arg(number++).arg(param);
    return help;
}

} // namespace tessaro::editor
