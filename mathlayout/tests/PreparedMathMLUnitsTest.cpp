#include "mathlayout/CharacterEntityTable.h"
#include "mathlayout/MathMLTextEntry.h"
#include "xml/XmlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The units the readers parsed before they were made in one pass: the
// control characters removed, the references rewritten, the declaration put
// in front of a text without one, then the whole converted.
std::u16string UnitsInSteps(const std::wstring& text, bool declareWhenMissing)
{
    std::wstring prepared = text;
    std::erase_if(prepared, [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f'; });
    ReplaceCharacterEntities(prepared);
    if (declareWhenMissing && prepared.find(L"<?xml") == std::wstring::npos)
        prepared = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + prepared;
    return XmlTextFromWide(prepared);
}

struct UnitsCase
{
    const char* what;
    std::wstring text;
};

class PreparedUnits : public ::testing::TestWithParam<UnitsCase>
{
};

TEST_P(PreparedUnits, AreThoseOfTheSteps)
{
    for (const bool declare : {false, true})
        EXPECT_EQ(PreparedMathMLUnits(GetParam().text, declare), UnitsInSteps(GetParam().text, declare))
            << (declare ? "declared" : "as given");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreparedUnits,
    ::testing::Values(
        UnitsCase{"Empty", L""}, UnitsCase{"Plain", L"<math><apply><plus/><cn>1</cn><ci>x</ci></apply></math>"},
        UnitsCase{"Declared", L"<?xml version=\"1.0\"?><math><cn>2</cn></math>"},
        UnitsCase{"DeclarationSplitByALineFeed", L"<?x\nml version=\"1.0\"?><math/>"},
        UnitsCase{"ControlCharacters", L"<math>\t<cn>\r\n3</cn>\f</math>\n"},
        UnitsCase{"References", L"<mo>&int;</mo><mi>&pi;</mi><a b=\"&quot;\"/>&sum;&infin;"},
        UnitsCase{"ReferenceSplitByALineFeed", L"<mo>&in\nt;</mo>"},
        UnitsCase{"ReferencesOfXmlAndUnknownOnes", L"&amp;int; &lt; &gt; &foo; &int"},
        UnitsCase{"AmpersandsTogether", L"&&int;;&thetasym;&"}, UnitsCase{"LongestReference", L"&thetasym;x"},
        UnitsCase{"NoSemicolonInReach", L"&abcdefghijkl;&int;"},
        UnitsCase{"AboveTheBasicPlane", std::wstring(L"<mi>") + wchar_t(0x1D465) + L"</mi>"},
        UnitsCase{"NoCodePoint", std::wstring(L"<mi>") + wchar_t(0x110000) + L"</mi>"},
        UnitsCase{"LoneSurrogate", std::wstring(L"<mi>") + wchar_t(0xD800) + L"</mi>"}),
    [](const ::testing::TestParamInfo<UnitsCase>& info) { return std::string(info.param.what); });
} // namespace
