#include "common/base/local_time.h"
#include "common/base/numbers.h"
#include "common/base/paths.h"
#include "common/base/pattern.h"
#include "common/base/split.h"
#include "common/base/xml_writer.h"
#include "platform/xml_reader.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

TEST(Numbers, FilesAreReadLooselyAndTypedTextStrictly)
{
    const struct {
        const char16_t* text;
        std::uint16_t fromFile;
        std::optional<std::uint16_t> typed;
    } kCases[] = {
        {u" 12 ", 12, 12},
        {u"+65535", 65535, 65535},
        {u"12x", 12, {}},
        {u"x", 0, {}},
        {u"", 0, {}},
        {u"-1", 65535, {}},
        {u"70000", 4464, {}},
        {u"1.5", 1, {}},
        {u"18446744073709551617", 65535, {}},
    };
    for (const auto& [text, fromFile, typed] : kCases) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(LeadingNumber<std::uint16_t>(text), fromFile);
        EXPECT_EQ(ParseNumber<std::uint16_t>(text), typed);
    }
}

TEST(Numbers, ScanningStopsAtTheFirstGapThatDiffers)
{
    EXPECT_THAT(ScanNumbers(u"1, -2,3,4,5", u",,,"), ElementsAre(1, -2, 3, 4));
    EXPECT_THAT(ScanNumbers(u"1,2;3", u",,,"), ElementsAre(1, 2));
    EXPECT_THAT(ScanNumbers(u"1,,3", u",,,"), ElementsAre(1));
    EXPECT_EQ(HexToInt(u"1fF"), 0x1FFU);
    EXPECT_EQ(HexToInt(u"1g"), 0U);
}

TEST(LocalTime, ReadsOnlyTimesThatExist)
{
    EXPECT_EQ(FormatLocalTime(ParseLocalTime(u"2013.9.22 8:05:3").value()), "2013.09.22 08:05:03");
    for (const QStringView text : {u"2013.13.22 08:05:03", u"2013.09.22 24:00:00", u"2013.09.22",
                                   u"2013.09.22 4294967304:05:03"})
        EXPECT_FALSE(ParseLocalTime(text)) << qPrintable(text.toString());
}

TEST(Split, KeepsEmptyPartsButTheLast)
{
    EXPECT_EQ(SplitByComma(",a,,b,"), (QStringList{"", "a", "", "b"}));
    EXPECT_EQ(SplitByComma(""), QStringList());
    EXPECT_EQ(SplitAtChar("1,a,b", u','), (std::pair<QString, QString>{"1", "a,b"}));
    EXPECT_EQ(SplitAtChar("1", u','), (std::pair<QString, QString>{"1", ""}));
}

TEST(Paths, AreCutAtTheLastSlash)
{
    EXPECT_EQ(GetDirPart("/a.b/c"), "/a.b/");
    EXPECT_EQ(GetDirPart("c"), "");
    EXPECT_EQ(GetExtension("/a.b/c"), "");
    EXPECT_EQ(GetExtension("/a/b.c.tpx"), "tpx");
    EXPECT_EQ(StripTrailingSlash(" /a// "), "/a");
    EXPECT_EQ(StripTrailingSlash("/"), "/");
}

TEST(Pattern, IsGreedyAndAFailureMovesNothing)
{
    const QStringView text = u" 0X1fg";
    PatternAtLeastOne<PatternHex> digits;
    qsizetype position = 0;
    ASSERT_TRUE(MatchSequence(text, position, PatternMultSpace(), PatternConst(u"0"),
                              PatternInString(u"xX"), digits, PatternMultSpace()));
    EXPECT_EQ(digits.GetMatchedText(), u"1f");

    EXPECT_FALSE(digits.Match(text, position));
    EXPECT_FALSE(PatternEndLine().Match(text, position));
    EXPECT_FALSE(PatternConst(u"gh").Match(text, position));
    EXPECT_TRUE(digits.GetMatchedText().isEmpty());
    EXPECT_EQ(position, 5);
}

TEST(XmlWriter, PiecesAreExact)
{
    QString file;
    WriteXmlDeclaration(file);
    file += FormatStartTagWithIntAttr(u"a", u"v", -3) + FormatStartTag(u"b")
        + FormatEmptyElement(u"c", u"n", u"'%1\"") + FormatSectionEndTag(u"b")
        + FormatElementWithAttributes(u"d", {{u"x", "1"}, {u"y", "&lt;"}})
        + FormatUIntElement(u"e", 4294967295U) + FormatTextElement(u"f", u"<\n\r\n>")
        + FormatEndTag(u"d");
    EXPECT_EQ(file,
              "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a v=\"-3\">\r\n<b>\r\n"
              "<c n=\"&apos;%1&quot;\" />\r\n</b>\r\n\r\n"
              "<d x=\"1\" y=\"&amp;lt;\"><e>4294967295</e>\r\n<f>&lt;\n\r\n&gt;</f>\r\n</d>\r\n");
}

TEST(XmlWriter, LeavesOutWhatXmlCannotHold)
{
    const QString text =
        u"a\x01\t"_s + QChar(0) + QChar(0xD800) + u"😀"_s + QChar(0xDC00) + QChar(0xFFFF) + u"页"_s;
    const auto element = ParseXml(FormatTextElement(u"t", text).toUtf8());
    ASSERT_TRUE(element);
    EXPECT_EQ(element->text, "a\t😀页");
}

} // namespace
} // namespace tessaro
