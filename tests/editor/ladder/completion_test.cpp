#include "editor/ladder/command_help.h"
#include "editor/ladder/completion.h"
#include "tests/support/testing.h"

namespace tessaro::editor {
namespace {

TEST(CommandHelp, NamesTheCommandAndItsParameters)
{
    EXPECT_EQ(ComposeCommandHelp(u"setbkcolor"_s),
              u"SetBkColor: 设置元件的背景颜色.  参数：   (1) 元件名称.   (2) 背景颜色."_s);

    // The first operand is the one that is divided, or subtracted from.
    EXPECT_EQ(ComposeCommandHelp(u"/"_s),
              u"/: 除法运算 /.  参数：   (1) 被除数.   (2) 除数.   (3) 结果."_s);
    EXPECT_TRUE(ComposeCommandHelp(u"-"_s).contains(u"(1) 被减数"));

    for (const QString& unknown : {u""_s, u"Set"_s})
        EXPECT_TRUE(ComposeCommandHelp(unknown).startsWith(u"输入指令时"));
}

TEST(CommandHelp, ListsAsManyParametersAsEachCommandTakes)
{
    for (const LdCommandEntry& command : GetLdCommandTable()) {
        const QString help = ComposeCommandHelp(command.name.toString());
        EXPECT_EQ(help.count(u"   ("), std::ssize(command.operands)) << help.toStdString();
    }
}

TEST(Completion, FindsTheTokenAtTheCaret)
{
    using enum LdOperandRole;
    // '^' is the caret.
    const std::pair<QString, std::optional<LdToken>> cases[] = {
        {u"^"_s, LdToken{0, 0}},
        {u"^Show a"_s, LdToken{0, 4}},
        {u"Show^ a"_s, LdToken{0, 4}},
        {u" Sh^"_s, std::nullopt},
        {u"Shout a^"_s, std::nullopt},
        {u"setbkcolor ^"_s, LdToken{11, 11, Element}},
        {u"SetBkColor  面^板 1"_s, LdToken{12, 14, Element}},
        {u"SetBkColor a ^"_s, LdToken{13, 13, Color}},
        {u"+ 1 ^  2 @D0"_s, LdToken{4, 4, Value}},
        {u"+ 1 2 ^@D0"_s, LdToken{6, 9, WordTarget}},
        {u"Hide a b^"_s, LdToken{5, 8, Element}},
        {u"SetPicture a b^ c.png"_s, LdToken{13, 20, Picture}},
    };
    for (const auto& [marked, token] : cases) {
        EXPECT_EQ(FindTokenAtCaret(QString(marked).remove(u'^'), marked.indexOf(u'^')), token)
            << marked.toStdString();
    }
}

} // namespace
} // namespace tessaro::editor
