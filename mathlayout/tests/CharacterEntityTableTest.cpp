#include "mathlayout/CharacterEntityTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(CharacterEntityTable, HoldsTheHtmlReferencesButTheThreeOfXml)
{
    const auto& table = CharacterEntityTable();
    EXPECT_EQ(table.size(), 249u);
    for (const wchar_t* xml : {L"&amp;", L"&lt;", L"&gt;"})
        EXPECT_EQ(table.count(xml), 0u) << xml;
}

struct CodePointCase
{
    const wchar_t* entity;
    uint16_t codePoint;
};

class EntityCodePoints : public ::testing::TestWithParam<CodePointCase>
{
};

TEST_P(EntityCodePoints, AreThoseOfHtml)
{
    EXPECT_EQ(EntityCodePoint(GetParam().entity), GetParam().codePoint) << GetParam().entity;
}

INSTANTIATE_TEST_SUITE_P(Cases, EntityCodePoints,
                         ::testing::Values(CodePointCase{L"&nbsp;", 0x00A0}, CodePointCase{L"&yuml;", 0x00FF},
                                           CodePointCase{L"&fnof;", 0x0192}, CodePointCase{L"&Alpha;", 0x0391},
                                           CodePointCase{L"&alpha;", 0x03B1}, CodePointCase{L"&pi;", 0x03C0},
                                           CodePointCase{L"&infin;", 0x221E}, CodePointCase{L"&int;", 0x222B},
                                           CodePointCase{L"&sum;", 0x2211}, CodePointCase{L"&quot;", 0x0022},
                                           CodePointCase{L"&euro;", 0x20AC}, CodePointCase{L"&amp;", 0},
                                           CodePointCase{L"int", 0}, CodePointCase{L"&int", 0},
                                           CodePointCase{L"&foo;", 0}, CodePointCase{L"", 0}));

struct ReplaceCase
{
    const wchar_t* text;
    const wchar_t* replaced;
};

class ReplaceEntities : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceEntities, WritesNumericReferences)
{
    std::wstring text = GetParam().text;
    ReplaceCharacterEntities(text);
    EXPECT_EQ(text, GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceEntities,
    ::testing::Values(ReplaceCase{L"<mo>&int;</mo>", L"<mo>&#x222B;</mo>"},
                      ReplaceCase{L"&sum;&pi;x&infin;", L"&#x2211;&#x03C0;x&#x221E;"},
                      ReplaceCase{L"<a b=\"&quot;\"/>", L"<a b=\"&#x0022;\"/>"},
                      ReplaceCase{L"&amp;int; &lt; &gt;", L"&amp;int; &lt; &gt;"},
                      ReplaceCase{L"&foo; &int", L"&foo; &int"}, ReplaceCase{L"&&int;;", L"&&#x222B;;"},
                      ReplaceCase{L"&thetasym;&", L"&#x03D1;&"}, ReplaceCase{L"", L""}));
} // namespace
