#include "platform/UrlEncode.h"

#include <gtest/gtest.h>

namespace
{
struct EncodingCase
{
    const wchar_t* text;
    const wchar_t* encoded;
};

class UrlEncoding : public testing::TestWithParam<EncodingCase>
{
};

TEST_P(UrlEncoding, GivesTheEscapedForm)
{
    EXPECT_EQ(UrlEncode(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlEncoding,
    testing::Values(EncodingCase{L"", L""}, EncodingCase{L"a b", L"a%20b"}, EncodingCase{L"\n", L"%0D%0A"},
                    EncodingCase{L"\t", L"%09"}, EncodingCase{L"Az09*-@_", L"Az09*-@_"},
                    EncodingCase{L"a.b/c?d=e&f", L"a%2Eb%2Fc%3Fd%3De%26f"},
                    // Percent signs and plus signs must not survive, or the
                    // server would decode them again.
                    EncodingCase{L"100%+", L"100%25%2B"},
                    // Two, three and four bytes of UTF-8, in upper-case hex.
                    EncodingCase{L"\u00e9", L"%C3%A9"}, EncodingCase{L"\u20ac", L"%E2%82%AC"},
                    EncodingCase{L"\U0001D400", L"%F0%9D%90%80"},
                    // A lone surrogate is no character: it goes as U+FFFD.
                    EncodingCase{L"\xD800", L"%EF%BF%BD"}));
} // namespace
