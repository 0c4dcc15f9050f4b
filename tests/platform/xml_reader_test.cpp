#include "platform/safe_file.h"
#include "platform/xml_reader.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

TEST(XmlReader, ReadsAUtf16FileInDocumentOrder)
{
    const ScratchFolder folder;
    const QString path = folder.Path("a");
    ASSERT_TRUE(SaveUtf16File(path, uR"(<?xml version="1.0" encoding="UTF-16"?>
        <Page id="&lt;1"><b> 首页 &amp;&#65;</b><!-- c --><a/></Page>)"));

    const std::optional<XmlElement> root = LoadXmlFile(path, u"Page");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Attribute(u"id"), "<1");
    EXPECT_EQ(root->Attribute(u"absent"), "");
    ASSERT_EQ(root->children.size(), 2U);
    EXPECT_EQ(root->children[0].text, " 首页 &A");
    EXPECT_EQ(root->children[1].name, "a");
    EXPECT_FALSE(LoadXmlFile(path, u"Project"));
}

TEST(XmlReader, DecodesTheDeclaredEncoding)
{
    const auto root = ParseXml("<?xml version='1.0' encoding='GB2312'?><a>\xD6\xD0\xCE\xC4</a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text, "中文");
}

TEST(XmlReader, RefusesBrokenAndHostileDocuments)
{
    const std::pair<const char*, QByteArray> kCases[] = {
        {"empty", ""},
        {"truncated", "<a><b>text</b>"},
        {"mismatched", "<a><b></a></b>"},
        {"two roots", "<a/><a/>"},
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"},
        {"entity of an external DTD", "<!DOCTYPE a SYSTEM 'a.dtd'><a>&e;</a>"},
        {"growing entity", "<!DOCTYPE a [<!ENTITY e 'xx'><!ENTITY f '&e;&e;'>]><a>&f;</a>"},
        {"deep", QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)},
    };
    for (const auto& [name, document] : kCases)
        EXPECT_FALSE(ParseXml(document)) << name;
}

} // namespace
} // namespace tessaro
