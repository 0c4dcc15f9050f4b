#include "common/ladder/checker.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using enum LdElementType;

const DataSet kNothingPolled;
const LdCheckerForProj kChecker(kNothingPolled);

TEST(LdStep, PlacingFollowsTheGridAndWhatIsOnIt)
{
    using enum PlaceResult;
    const struct {
        LdElementType type;
        int row;
        int column;
        PlaceResult result;
    } kCases[] = {
        {LdElementType{9}, 5, 5, NoElement},
        {Function, 5, 5, Placed},
        {Function, 5, 6, BeyondGrid},
        {Coil, 5, -1, BeyondGrid},
        {Coil, 5, INT_MAX, BeyondGrid},
        {VLine, 18, 7, Placed},
        {VLine, 19, 1, BeyondGrid},
        {VLine, 5, 0, FirstColumn},
        {Coil, 1, 1, Occupied},
        {HLine, 1, 1, Occupied},
        {PositiveEdge, 1, 0, Occupied},
        {ACondition, 1, 4, Occupied}, // the right half of the box
        {Function, 1, 2, Occupied},
        {VLine, 1, 1, Placed},
        {VLine, 1, 2, Occupied},
        {Coil, 1, 2, Placed},
        {VLine, 1, 3, Placed},
        {VLine, 1, 4, Occupied},
        {VLine, 0, 4, Occupied},
    };
    for (const auto& [type, row, column, result] : kCases) {
        LdStep step = DrawStep({"", " a -|  ["});
        EXPECT_EQ(PlaceLdElement(step, column, row, CreateLdElement(type)), result)
            << row << ',' << column;
        EXPECT_EQ(step.elements.size(), result == Placed ? 5u : 4u) << row << ',' << column;
    }
}

TEST(LdStep, AContactTakesThePlaceOfAWire)
{
    LdStep step = DrawStep({" a|- 0"});
    ASSERT_EQ(PlaceLdElement(step, 1, 0, CreateLdElement(BCondition)), PlaceResult::Placed);

    std::vector<LdElementType> inCell;
    for (const LdElement* element : FindOverlappingElements(step, {0, 1}))
        inCell.push_back(element->GetType());
    EXPECT_THAT(inCell, testing::ElementsAre(VLine, BCondition));
    EXPECT_EQ(step.elements[2]->GetType(), BCondition);
}

struct Drawn {
    const char* name;
    LadderDrawing drawing;
};

TEST(LdStep, SoundDrawingsAreValid)
{
    const Drawn kCases[] = {
        {"empty", {}},
        {"one row", {" a - - - - - 0"}},
        {"an output on the bus bar", {" ["}},
        {"parallel contacts", {" a b|- - - - 0", " c -"}},
        {"parallel outputs", {" a|0", "  |[", "   1"}},
        {"the output on the lower row", {" a|", " b 0"}},
        {"a line that steps sideways", {" a|0", "   -|", "     1"}},
        {"a gap between two lines", {" a - -|0", " b|    1", "   2"}},
        {"a coil that touches a junction", {" a|-|1", "   0|", "     2"}},
        {"a contact bridged by a wire", {" a|-|0", "   b"}},
        {"a bridged contact beside a parallel branch", {" a|-|0", "   b|", " c -"}},
        {"bridged parallel contacts beside another", {" a|- -|0", "  |b|c|", "   d  |", " e - -"}},
        {"a line that a wire feeds from its right", {" a - -|0", " b| |-", "   c"}},
        {"a ring of contacts between two wired points", {" a|- -|0", "   b|c", " d - 1"}},
        {"the same, two rows high", {" a|- - - -|0", "   c -|d -", " b - -"}},
    };
    for (const auto& [name, drawing] : kCases) {
        LdStep step = DrawStep(drawing);
        EXPECT_TRUE(ValidateLdStep(step, kChecker)) << name;
    }
}

TEST(LdStep, FaultyDrawingsAreNot)
{
    const Drawn kCases[] = {
        {"no output", {" a - -"}},
        {"off the bus bar", {"   a 0"}},
        {"a gap", {" a   0"}},
        {"something after a coil", {" a 0 1"}},
        {"two unconnected rows", {" a 0", " b 1"}},
        {"an empty first row", {"", " a|0", " b"}},
        {"a junction on the bus bar", {" -|0", " b"}},
        {"a branch of wires only", {" a|0", " -"}},
        {"a loose wire", {" a -|", "   - 0"}},
        {"a line to nowhere", {" a|0"}},
        {"a junction that feeds nothing", {" a|", " b"}},
        {"a box that touches a junction", {" a|- -|1", "   [  |", "       2"}},
        {"an output that is wired to nothing", {" a|- 0", "    |", "     1"}},
        {"a line that nothing feeds, after a gap", {" a|- - - - 0", " b    |", "       1"}},
        {"a row that begins at a line that a wire feeds", {" a - - -|0", "    |- -", " b c 1"}},
        {"the same, after wires from nowhere", {" a - - -|0", "   -|- -", " b c 1"}},
        {"a line that begins behind a coil", {" a|- - -|0", "   1|- -", "     2"}},
        {"a junction that feeds itself", {" a|0", "  |-|", "   b 1"}},
        {"a line through a box", {" a [|", "     0"}},
        {"a line that ends in a box", {" a -|0", " b ["}},
    };
    for (const auto& [name, drawing] : kCases) {
        LdStep step = DrawStep(drawing);
        EXPECT_FALSE(ValidateLdStep(step, kChecker)) << name;
    }
}

TEST(LdPage, ValidationMarksEveryStep)
{
    LdPage script;
    script.steps.push_back(MakeRung("@D0", Coil, "@D1.0"));
    script.steps.push_back(MakeRung("@d0.0", Coil, "@D1.0"));
    script.steps.push_back(MakeRung("", Coil, "@D1.0"));
    const auto flags = [&] {
        return std::vector{script.steps[0].valid, script.steps[1].valid, script.steps[2].valid};
    };

    EXPECT_FALSE(ValidateLdPage(script));
    EXPECT_THAT(flags(), testing::Each(true));

    script.checker = &kChecker;
    EXPECT_FALSE(ValidateLdPage(script));
    EXPECT_THAT(flags(), testing::ElementsAre(false, true, false));
    EXPECT_EQ(script.steps[1].elements[0]->GetExpression(), "@D0.0");

    script.steps[0].elements[0]->SetExpression("@D0 > 5");
    script.steps[2].elements.clear();
    EXPECT_TRUE(ValidateLdPage(script));
}

} // namespace
} // namespace tessaro
