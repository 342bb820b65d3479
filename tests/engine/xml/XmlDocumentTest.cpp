#include <gtest/gtest.h>

#include <string>

#include "engine/xml/XmlDocument.h"

namespace {

using engine::xml::ParseDocument;
using engine::xml::XmlError;

TEST(XmlDocumentTest, KeepsElementsAndAttributesInDocumentOrder) {
    const auto root = ParseDocument(R"(<?xml version="1.0" encoding="utf-8"?>
        <!-- switchboard -->
        <Root version="2">
          <A z="1" a="2" />
          text between
          <B><C deep="yes"/></B>
          <A z="3"/>
        </Root>)");
    EXPECT_EQ(root.name, "Root");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].name, "A");
    ASSERT_EQ(root.children[0].attributes.size(), 2u);
    EXPECT_EQ(root.children[0].attributes[0].first, "z");
    EXPECT_EQ(root.children[0].attributes[1].first, "a");
    EXPECT_EQ(*root.children[2].attribute("z"), "3");
    EXPECT_EQ(root.children[2].attribute("a"), nullptr);
    EXPECT_EQ(*root.children[1].children.at(0).attribute("deep"), "yes");
}

TEST(XmlDocumentTest, ExpandsOnlyPredefinedEntitiesAndCharacterReferences) {
    const auto root =
        ParseDocument(R"(<!DOCTYPE r [<!ENTITY big "expanded">]><r a="&lt;&amp;&#65;&#x42;" b="&big;"/>)");
    EXPECT_EQ(*root.attribute("a"), "<&AB");
    EXPECT_EQ(*root.attribute("b"), "&big;");
}

struct BadDocument {
    const char* name;
    std::string text;
};

void PrintTo(const BadDocument& d, std::ostream* out) { *out << d.name; }

class XmlErrorTest : public testing::TestWithParam<BadDocument> {};

TEST_P(XmlErrorTest, IsRefused) { EXPECT_THROW(ParseDocument(GetParam().text), XmlError); }

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<e>";
    for (int i = 0; i < depth; ++i) text += "</e>";
    return text;
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlErrorTest,
                         testing::Values(BadDocument{"Empty", ""}, BadDocument{"NotXml", "plain text"},
                                         BadDocument{"Unclosed", "<a><b></a>"}, BadDocument{"BadAttribute", "<a x=1/>"},
                                         BadDocument{"TwoRoots", "<a/><b/>"},
                                         BadDocument{"CommentOnly", "<!-- nothing -->"},
                                         BadDocument{"TooDeep", Nested(engine::xml::kMaxDepth + 1)},
                                         BadDocument{"VeryDeep", Nested(200000)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlDocumentTest, NestingUpToTheLimitIsRead) { EXPECT_NO_THROW(ParseDocument(Nested(engine::xml::kMaxDepth))); }

}  // namespace
