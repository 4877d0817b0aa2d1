#include "algebra/base/WideString.h"

#include <gtest/gtest.h>

struct IndexCase
{
    int32_t index;
    wchar_t charAt;
    const wchar_t* from;
    const wchar_t* left;
    const wchar_t* droppedLast;
};

void PrintTo(const IndexCase& test, std::ostream* stream)
{
    *stream << "index " << test.index;
}

class WideStringIndexes : public ::testing::TestWithParam<IndexCase>
{
};

// Every case works on the three-unit string "abc".
TEST_P(WideStringIndexes, ClampOrIgnoreTheIndex)
{
    const IndexCase& test = GetParam();
    const std::wstring text = L"abc";
    EXPECT_EQ(WideStringCharAt(text, test.index), test.charAt);
    EXPECT_EQ(WideStringFrom(text, test.index), test.from);
    EXPECT_EQ(WideStringLeft(text, test.index), test.left);
    std::wstring dropped = text;
    WideStringDropLast(dropped, test.index);
    EXPECT_EQ(dropped, test.droppedLast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideStringIndexes,
    ::testing::Values(IndexCase{-3, L'a', L"abc", L"", L"abc"}, IndexCase{0, L'a', L"abc", L"", L"abc"},
                      IndexCase{1, L'b', L"bc", L"a", L"ab"}, IndexCase{2, L'c', L"c", L"ab", L"a"},
                      IndexCase{3, L'c', L"", L"abc", L""}, IndexCase{5, L'c', L"", L"abc", L""},
                      IndexCase{7, L'c', L"", L"abc", L""}),
    [](const ::testing::TestParamInfo<IndexCase>& info)
    {
        const int32_t index = info.param.index;
        return (index < 0 ? "Minus" : "") + std::to_string(index < 0 ? -index : index);
    });

TEST(WideString, CharAtOfAnEmptyStringIsZero)
{
    EXPECT_EQ(WideStringCharAt(L"", 0), 0);
    EXPECT_EQ(WideStringCharAt(L"", -1), 0);
}

TEST(WideString, SetCharIgnoresIndexesOutsideTheString)
{
    std::wstring text = L"abc";
    WideStringSetChar(text, 1, L'x');
    WideStringSetChar(text, 3, L'y');
    WideStringSetChar(text, -1, L'z');
    EXPECT_EQ(text, L"axc");
}

TEST(WideString, FromNarrowWidensEachByte)
{
    EXPECT_EQ(WideStringFromNarrow("x^2"), L"x^2");
    EXPECT_EQ(WideStringFromNarrow("caf\xE9"), std::wstring(L"caf") + wchar_t(0xE9));
    EXPECT_EQ(WideStringFromNarrow(""), L"");
    EXPECT_EQ(WideStringFromNarrow(nullptr), L"");
}

TEST(WideString, ReverseConcatAndFind)
{
    std::wstring text = L"abc";
    WideStringReverse(text);
    EXPECT_EQ(text, L"cba");
    EXPECT_EQ(WideStringConcat(L"x = ", L"5"), L"x = 5");
    EXPECT_EQ(WideStringConcat(nullptr, L"5"), L"5");
    EXPECT_EQ(WideStringFindChar(L"a_b_c", L'_'), 1);
    EXPECT_EQ(WideStringFindChar(L"abc", L'_'), -1);
    EXPECT_EQ(WideStringFindChar(L"", L'_'), -1);
}

TEST(WideStringPrintf, FormatsNumbersAndNames)
{
    std::wstring text = L"old contents";
    WideStringPrintf(text, L"%d, %d, %d, %.2f", 1, 2, 3, 0.5);
    EXPECT_EQ(text, L"1, 2, 3, 0.50");
    WideStringPrintf(text, L"%ls_X", L"P1");
    EXPECT_EQ(text, L"P1_X");
    WideStringPrintf(text, L"#%.02x%.02x%.02x", 255, 0, 16);
    EXPECT_EQ(text, L"#ff0010");
    WideStringPrintf(text, L"");
    EXPECT_EQ(text, L"");
}

TEST(WideStringPrintf, FormatsTextsLongerThanAnyFixedBuffer)
{
    const std::wstring longText(1000, L'w');
    std::wstring text;
    WideStringPrintf(text, L"<%ls>", longText.c_str());
    EXPECT_EQ(text, L"<" + longText + L">");

    const std::wstring veryLong(100000, L'v');
    WideStringPrintf(text, L"%ls", veryLong.c_str());
    EXPECT_EQ(text, veryLong);
}

struct Utf16Case
{
    const char* what;
    std::wstring text;
    std::u16string units;
};

void PrintTo(const Utf16Case& test, std::ostream* stream)
{
    *stream << test.what;
}

class Utf16 : public ::testing::TestWithParam<Utf16Case>
{
};

TEST_P(Utf16, EncodesAndDecodes)
{
    const Utf16Case& test = GetParam();
    EXPECT_EQ(EncodeUtf16(test.text), test.units);
    EXPECT_EQ(DecodeUtf16(test.units), test.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16,
    ::testing::Values(Utf16Case{"Empty", L"", u""}, Utf16Case{"Ascii", L"x+1", u"x+1"},
                      Utf16Case{"Latin", L"\u00e9\u03c0", u"\u00e9\u03c0"},
                      Utf16Case{"LastOfTheFirstPlane", L"\uffff", u"\uffff"},
                      Utf16Case{"FirstAboveTheFirstPlane", L"\U00010000", u"\xD800\xDC00"},
                      Utf16Case{"Emoji", L"a\U0001F600b",
                                u"a\xD83D\xDE00"
                                u"b"},
                      Utf16Case{"Largest", L"\U0010FFFF", u"\xDBFF\xDFFF"},
                      Utf16Case{"LoneHighSurrogate", std::wstring(1, wchar_t(0xD800)) + L"a",
                                u"\xD800"
                                u"a"},
                      Utf16Case{"LoneLowSurrogate", std::wstring(1, wchar_t(0xDC00)), u"\xDC00"}),
    [](const ::testing::TestParamInfo<Utf16Case>& info) { return std::string(info.param.what); });

TEST(Utf16, ValuesThatAreNoCodePointBecomeTheReplacementCharacter)
{
    const std::wstring text{wchar_t(0x110000), wchar_t(-1)};
    EXPECT_EQ(EncodeUtf16(text), u"\uFFFD\uFFFD");
}

struct DecimalCase
{
    const char* name;
    int32_t n;
};

void PrintTo(const DecimalCase& test, std::ostream* stream)
{
    *stream << test.name;
}

class DecimalTextCases : public ::testing::TestWithParam<DecimalCase>
{
};

// Names are numbered with it, so it must give the library's text exactly.
TEST_P(DecimalTextCases, GivesTheLibrarysText)
{
    EXPECT_EQ(DecimalText(GetParam().n), std::to_wstring(GetParam().n));
}

INSTANTIATE_TEST_SUITE_P(Numbers, DecimalTextCases,
                         ::testing::Values(DecimalCase{"Zero", 0}, DecimalCase{"One", 1}, DecimalCase{"Nine", 9},
                                           DecimalCase{"Ten", 10}, DecimalCase{"Large", 1234567890},
                                           DecimalCase{"MinusOne", -1}, DecimalCase{"MinusTen", -10},
                                           DecimalCase{"Largest", INT32_MAX}, DecimalCase{"Smallest", INT32_MIN}),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) { return info.param.name; });
