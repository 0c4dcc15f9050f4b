#include "common/storage/ladder_xml.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

QString Written(const LdPage& script)
{
    QString file;
    WriteLadderPages(script, file);
    return file;
}

TEST(LadderXml, AScriptIsWrittenExactlyAndReadBack)
{
    LdPage script;
    script.steps.resize(3);
    EXPECT_EQ(Written(script), "");

    LdStep& step = script.steps[1] = DrawStep({" -|-   - [", " ^     0"});
    PlaceLdElement(step, 1, 1, MakeLdElement(LdElementType::BCondition, "@D1<5"));
    PlaceLdElement(step, 2, 1, CreateLdElement(LdElementType::ACondition));
    const QString expected = QString(R"(<ladder_diagram_page>
<ladder_diagram_step>
</ladder_diagram_step>
<ladder_diagram_step>
<ladder_diagram_element type="2">
<pos>0,1</pos>
</ladder_diagram_element>
<ladder_diagram_element type="1">
<pos>0,0</pos>
<count>2</count>
</ladder_diagram_element>
<ladder_diagram_element type="1">
<pos>0,3</pos>
<count>1</count>
</ladder_diagram_element>
<ladder_diagram_element type="8">
<pos>0,4</pos>
<expression>+ @D2 1 @D2</expression>
</ladder_diagram_element>
<ladder_diagram_element type="5">
<pos>1,0</pos>
</ladder_diagram_element>
<ladder_diagram_element type="4">
<pos>1,1</pos>
<expression>@D1 &lt; 5</expression>
</ladder_diagram_element>
<ladder_diagram_element type="3">
<pos>1,2</pos>
</ladder_diagram_element>
<ladder_diagram_element type="7">
<pos>1,3</pos>
<expression>@D1.0</expression>
</ladder_diagram_element>
</ladder_diagram_step>
</ladder_diagram_page>
)")
                                 .replace("\n", "\r\n");
    EXPECT_EQ(Written(script), expected);

    LdPage read;
    ReadLadderPages(ParseXml(expected.toUtf8()).value(), read);
    EXPECT_EQ(Written(read), expected);
}

TEST(LadderXml, AVerticalLineUnderABoxIsReadBack)
{
    LdPage script;
    script.steps.push_back(DrawStep({" a [| "}));
    LdPage read;
    ReadLadderPages(ParseXml(Written(script).toUtf8()).value(), read);
    EXPECT_EQ(read.steps.at(0).elements.size(), 3u);
}

TEST(LadderXml, WhatDoesNotFitTheGridIsLeftOut)
{
    const struct {
        QString type;
        QString children;
        QString read; // beside a coil at 3,3
    } kCases[] = {
        {"1", "<pos>2,5</pos><count>2000000000</count>", "2,5 2,6"},
        {"1", "<pos>2,-2000000000</pos><count>2000000002</count>", "2,0 2,1"},
        {"1", "<pos>2,2147483647</pos><count>2147483647</count>", ""},
        {"1", "<pos>3,2</pos><count>3</count>", "3,2 3,4"},
        {"1", "<pos>2,1</pos><count>-1</count>", ""},
        {"1", "<count>3</count><pos>2,1</pos>", "2,1"},
        {"1", "<count>2</count>", "0,0 0,1"},
        {"5", "<pos>65537,1</pos>", ""},
        {"5", "<pos>1,4294967297</pos>", ""},
        {"5", "<pos>4</pos>", "4,0"},
        {"7", "<pos>3,3</pos><expression>@D0.1</expression>", ""},
        {"9", "<pos>1,1</pos>", ""},
        {"coil", "<pos>1,1</pos>", ""},
    };
    const QString page = "<page><note/><ladder_diagram_step><note/>"
                         "<ladder_diagram_element type='7'><pos>3,3</pos></ladder_diagram_element>"
                         "<ladder_diagram_element type='%1'>%2</ladder_diagram_element>"
                         "</ladder_diagram_step></page>";
    for (const auto& [type, children, read] : kCases) {
        LdPage script;
        ReadLadderPages(ParseXml(page.arg(type, children).toUtf8()).value(), script);
        ASSERT_EQ(script.steps.size(), 1u);

        QStringList cells;
        for (const auto& element : script.steps[0].elements)
            cells << u"%1,%2"_s.arg(element->row).arg(element->column) + element->GetExpression();
        EXPECT_EQ(cells.join(' '), ("3,3 " + read).trimmed()) << qPrintable(children);
    }
}

} // namespace
} // namespace tessaro
