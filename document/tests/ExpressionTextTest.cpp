#include "algebra/base/ZRFile.h"
#include "document/items/Crc32.h"
#include "document/results/ExpressionText.h"
#include "document/results/GetVariableSetFunctional.h"
#include "document/results/ReadHexExpression.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct TextCase
{
    const char* what;
    const wchar_t* text;
    bool scalar;
    bool number;
    bool variable;
};

class ExpressionText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ExpressionText, ParsesWhatTheTextIs)
{
    SymScalar scalar;
    ZRReal number;
    SymScalar variable;
    EXPECT_EQ(ParseScalarText(GetParam().text, scalar, 1), GetParam().scalar);
    EXPECT_EQ(ParseNumberText(GetParam().text, number), GetParam().number);
    EXPECT_EQ(ParseVariableText(GetParam().text, variable), GetParam().variable);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionText,
                         testing::Values(TextCase{"a number", L"2.5", true, true, false},
                                         TextCase{"a constant expression", L"sqrt(2)*pi", true, true, false},
                                         TextCase{"a variable", L"t", true, false, true},
                                         TextCase{"an expression in a variable", L"t+1", true, false, false},
                                         TextCase{"a vector", L"(1,2)", false, false, false},
                                         TextCase{"a syntax error", L"1+*2", false, false, false},
                                         TextCase{"nothing", L"", false, false, false}));

TEST(ExpressionText, GivesTheNumberAndTheVariable)
{
    ZRReal number;
    ASSERT_TRUE(ParseNumberText("3/4+1", number));
    EXPECT_DOUBLE_EQ(number.Value(), 1.75);
    SymScalar variable;
    ASSERT_TRUE(ParseVariableText("speed", variable));
    EXPECT_EQ(Printed(SymExpression(variable)), "speed");
}

TEST(GetVariableSetFunctional, CollectsEachVariableNameOnceInOrder)
{
    SymScalar expression = ScalarIn(Parsed(L"b*sin(a)+a^2+c/b+pi"));
    GetVariableSetFunctional names;
    names.Walk(expression);
    EXPECT_EQ(names.Names(), (std::set<std::wstring>{L"a", L"b", L"c"}));
}

// The hexadecimal text of an expression's blob as documents store it: the
// bytes after the blob's length word, with their count and CRC-32.
struct HexForm
{
    std::string text;
    int64_t byteCount;
    uint32_t checksum;
};

HexForm HexOf(SymExpression expression)
{
    const RefCountPtr blob = expression.WriteBlob();
    const ZRBufObject* buffer = ZRBufObject::From(blob);
    const std::vector<uint8_t> bytes(buffer->Data() + 4, buffer->Data() + buffer->Length());
    HexForm form{std::string(), static_cast<int64_t>(bytes.size()), Crc32(bytes.data(), bytes.size())};
    static const char digits[] = "0123456789abcdef";
    for (const uint8_t byte : bytes)
    {
        form.text += digits[byte >> 4];
        form.text += digits[byte & 15];
    }
    return form;
}

TEST(ReadHexExpression, ReadsBackWhatWasWritten)
{
    const HexForm form = HexOf(Parsed(L"sqrt(a^2+b^2)/2"));
    SymExpression read;
    ASSERT_TRUE(ReadHexExpression(read, form.text, form.byteCount, form.checksum));
    EXPECT_EQ(Printed(read), Printed(Parsed(L"sqrt(a^2+b^2)/2")));
}

TEST(ReadHexExpression, AcceptsLineBreaksAndBlanksBetweenDigits)
{
    HexForm form = HexOf(Parsed(L"x+1"));
    std::string spaced;
    for (size_t i = 0; i < form.text.size(); ++i)
        spaced += form.text.substr(i, 1) + (i % 8 == 7 ? "\r\n" : i % 2 ? " " : "");
    SymExpression read;
    EXPECT_TRUE(ReadHexExpression(read, spaced, form.byteCount, form.checksum));
    EXPECT_EQ(Printed(read), "(x+1)");
}

struct DamageCase
{
    const char* what;
    std::string (*damage)(const std::string& text);
    int64_t countChange;
    uint32_t checksumChange;
};

class ReadHexExpressionDamage : public testing::TestWithParam<DamageCase>
{
};

TEST_P(ReadHexExpressionDamage, GivesAnEmptyValue)
{
    const HexForm form = HexOf(Parsed(L"sin(x)*y+3"));
    SymExpression read = Parsed(L"stale");
    EXPECT_FALSE(ReadHexExpression(read, GetParam().damage(form.text), form.byteCount + GetParam().countChange,
                                   form.checksum + GetParam().checksumChange));
    EXPECT_TRUE(read.IsEmpty());
}

std::string Unchanged(const std::string& text)
{
    return text;
}

std::string UpperCase(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string Truncated(const std::string& text)
{
    return text.substr(0, text.size() - 2);
}

std::string BitFlipped(const std::string& text)
{
    std::string flipped = text;
    char& digit = flipped[flipped.size() / 2];
    digit = digit == '0' ? '1' : '0';
    return flipped;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadHexExpressionDamage,
    testing::Values(DamageCase{"upper-case letters", UpperCase, 0, 0},
                    DamageCase{"a wrong checksum", Unchanged, 0, 1},
                    DamageCase{"a wrong byte count", Unchanged, 1, 0},
                    DamageCase{"a negative byte count", Unchanged, -1000, 0},
                    DamageCase{"truncated with its count", Truncated, -1, 0},
                    DamageCase{"a flipped bit", BitFlipped, 0, 0}));

// A truncated text whose count and checksum were made for it passes both
// checks; the blob reader must still refuse the broken blob.
TEST(ReadHexExpression, RefusesATruncatedBlobWithAFittingChecksum)
{
    const HexForm form = HexOf(Parsed(L"sin(x)*y+3"));
    for (size_t keep = 0; keep + 2 <= form.text.size(); keep += 2)
    {
        const std::string part = form.text.substr(0, keep);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(DecodeHexText(part, static_cast<int64_t>(keep / 2), bytes));
        SymExpression read;
        const bool whole = ReadHexExpression(read, part, static_cast<int64_t>(keep / 2),
                                             Crc32(bytes.data(), bytes.size()));
        EXPECT_EQ(whole, keep == form.text.size()) << keep;
        EXPECT_EQ(read.IsEmpty(), !whole);
    }
}

TEST(ReadHexExpression, NoBytesNeedTheChecksumOfNoBytes)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(DecodeHexText(" \n", 0, bytes));
    EXPECT_TRUE(bytes.empty());
    SymExpression read;
    EXPECT_FALSE(ReadHexExpression(read, "", 0, 1)) << "the checksum of no bytes is 0";
    EXPECT_FALSE(ReadHexExpression(read, "", 0, 0)) << "no bytes are no blob";
    EXPECT_TRUE(read.IsEmpty());
}
} // namespace
