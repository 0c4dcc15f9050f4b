#include "common/ladder/checker.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using enum LdElementType;

TEST(LdCondition, TheFirstOperatorOfTheListWins)
{
    using enum LdConditionType;
    const struct {
        QString text;
        LdConditionType type;
        QString left;
        QString described;
    } kCases[] = {
        {"D1<=D2", Le, "D1", "D1 <= D2"},
        {" D1  >=  D2 ", Ge, "D1", "D1 >= D2"},
        {"D1<>D2", Ne, "D1", "D1 <> D2"},
        {"D1>D2", Gr, "D1", "D1 > D2"},
        {"D1 <", Lo, "D1", "D1 < "},
        {"D1 < D2 == D3", Eq, "D1 < D2", "D1 < D2 == D3"},
        {" D1 = D2 ", Var, " D1 = D2 ", " D1 = D2 "},
    };
    for (const auto& [text, type, left, described] : kCases) {
        const LdCondition condition = ParseLdCondition(text).value();
        EXPECT_EQ(condition.type, type) << qPrintable(text);
        EXPECT_EQ(condition.left, left);
        EXPECT_EQ(condition.Describe(), described);
    }
    EXPECT_FALSE(ParseLdCondition({}));
}

TEST(LdCommand, ALineIsStoredTidiedAndShownAsAFormula)
{
    const struct {
        QString typed;
        QString stored;
        QString shown;
    } kCases[] = {
        {" SETTEXT  Label1  Hello  World ", "SetText Label1 Hello  World",
         "Label1.文字 = \"Hello  World\""},
        {"SetText", "SetText  ", "?.文字 = \"\""},
        {"setpicture %2 泵.png", "SetPicture %2 泵.png", "%2.图片 = \"泵.png\""},
        {"+ D1   D2 D3 D4", "+ D1 D2 D3 D4", "D3 D4 = D1 + D2"},
        {"/ D1", "/ D1  ", "? = D1 / ?"},
        {"move 1 D2", "Move 1 D2", "D2 = 1"},
        {"getwidth Tank D2", "GetWidth Tank D2", "D2 = Tank.宽"},
        {"hide  a b", "Hide a b", "隐藏（a b）"},
        {"Show", "Show ", "显示（?）"},
        {" Jump  3 ", " Jump  3 ", " Jump  3 "},
        {"", "", "?"},
    };
    for (const auto& [typed, stored, shown] : kCases) {
        const LdCommand command(typed);
        EXPECT_EQ(command.Serialize(), stored);
        EXPECT_EQ(command.Describe(), shown);
    }
}

TEST(LdChecker, OperandsAreCheckedAndNormalised)
{
    auto channel = std::make_unique<ChannelInfoSerialPort>();
    channel->id = 1;
    NodeInfo& terminal = channel->AddTerminal(std::make_unique<NodeSerialPort>());
    terminal.id = 2;
    terminal.type = PlcType::Delta;
    GetChannelInfoManager().AddChannel(std::move(channel));
    const DataSet polled{{1, 2, "D", 100, 10}, {1, 2, "M", 0, 16}};

    const struct {
        LdElementType type;
        QString typed;
        bool valid;
        QString afterwards;
    } kCases[] = {
        {ACondition, " 1.2.m5 ", true, "1.2.M5"},
        {ACondition, "1.2.m16", false, "1.2.M16"},
        {ACondition, "1.3.m5", false, "1.3.m5"},
        {ACondition, "1.2.D100", false, "1.2.D100"},
        {BCondition, "@SEC_1", true, "@sec_1"},
        {ACondition, "1.2.d109<0x1f", true, "1.2.D109 < 0x1F"},
        {ACondition, "@second == 0X1F", false, "@second == 0X1F"},
        {ACondition, "@D0 > 0x", false, "@D0 > 0x"},
        {ACondition, "@D0 > -1", false, "@D0 > -1"},
        {ACondition, "@D0 <", false, "@D0 < "},
        {Coil, "@d100.15", true, "@D100.15"},
        {Coil, "5", true, "5"},
        {Coil, "@sec_1", false, "@sec_1"},
        {Coil, "", false, ""},
        {Function, "Move @second @d1999", true, "Move @second @D1999"},
        {Function, "Move @D1 @second", false, "Move @D1 @second"},
        {Function, "* 2 @d1 @D2000", false, "* 2 @D1 @D2000"},
        {Function, "- 2 @D1", false, "- 2 @D1 "},
        {Function, "ResetCoil 1.2.m0", true, "ResetCoil 1.2.M0"},
        {Function, "SetCoil @D1", false, "SetCoil @D1"},
        {Function, "Show Tank", false, "Show Tank"},
        {Function, "Jump", false, "Jump"},
    };
    for (const auto& [type, typed, valid, afterwards] : kCases) {
        const std::unique_ptr<LdElement> element = MakeLdElement(type, typed);
        element->Validate(LdCheckerForProj(polled));
        EXPECT_EQ(element->IsValid(), valid) << qPrintable(typed);
        EXPECT_EQ(element->GetExpression(), afterwards);
    }
    GetChannelInfoManager().RemoveChannel(1);
}

} // namespace
} // namespace tessaro
