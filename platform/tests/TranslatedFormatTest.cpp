#include "platform/TranslatedFormat.h"

#include <gtest/gtest.h>

namespace
{
struct ConversionCase
{
    const wchar_t* format;
    std::vector<std::wstring> conversions;
};

class Conversions : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(Conversions, AreListedInOrderAsWritten)
{
    EXPECT_EQ(FormatConversions(GetParam().format), GetParam().conversions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Conversions,
    testing::Values(ConversionCase{L"", {}}, ConversionCase{L"no conversion", {}},
                    ConversionCase{L"100%% sure", {}},
                    ConversionCase{L"Input must be greater than %f or less than -%f", {L"%f", L"%f"}},
                    ConversionCase{L"between -%.1e and %.1e.", {L"%.1e", L"%.1e"}},
                    ConversionCase{L"range %d to %d", {L"%d", L"%d"}},
                    ConversionCase{L"more than %zu documents", {L"%zu"}},
                    ConversionCase{L"%-08.3lf%%%s", {L"%-08.3lf", L"%s"}},
                    ConversionCase{L"%2$s %1$s", {L"%2$s", L"%1$s"}},
                    // A conversion cut off by the end of the text is still
                    // one, so it can never match a finished one.
                    ConversionCase{L"value %.1", {L"%.1"}}, ConversionCase{L"%", {L"%"}}));

struct TrustCase
{
    const char* what;
    const wchar_t* translated;
    const wchar_t* english;
    const wchar_t* used;
};

class Trust : public testing::TestWithParam<TrustCase>
{
};

TEST_P(Trust, UsesATranslationOnlyWithTheSameConversions)
{
    EXPECT_EQ(TrustedFormat(GetParam().translated, GetParam().english), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Trust,
    testing::Values(TrustCase{"Same", L"Eingabe muss zwischen %f und %.1e liegen.",
                              L"Input must be between %f and %.1e.",
                              L"Eingabe muss zwischen %f und %.1e liegen."},
                    TrustCase{"Dropped", L"Eingabe muss größer als %f sein",
                              L"Input must be greater than %f or less than -%f",
                              L"Input must be greater than %f or less than -%f"},
                    TrustCase{"Added", L"%d bis %d von %d", L"range %d to %d", L"range %d to %d"},
                    TrustCase{"OtherType", L"von %s bis %d", L"range %d to %d", L"range %d to %d"},
                    TrustCase{"Reordered", L"%.1e und %f", L"%f and %.1e", L"%f and %.1e"},
                    TrustCase{"OtherPrecision", L"%.2e", L"%.1e", L"%.1e"},
                    TrustCase{"LiteralPercentIsNoConversion", L"%d %% von %d", L"%d of %d", L"%d %% von %d"},
                    TrustCase{"Unfinished", L"Wert %", L"Value", L"Value"},
                    TrustCase{"NoConversions", L"Eingabefehler", L"Input Error", L"Eingabefehler"}),
    [](const auto& info) { return std::string(info.param.what); });

struct PlaceholderCase
{
    const char* what;
    const wchar_t* label;
    const wchar_t* filled;
};

class Placeholder : public testing::TestWithParam<PlaceholderCase>
{
};

TEST_P(Placeholder, TakesTheTextAndKeepsEveryOtherPercentAsWritten)
{
    EXPECT_EQ(FillTextPlaceholder(GetParam().label, L"3.0.8"), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placeholder,
    testing::Values(PlaceholderCase{"One", L"Version %s", L"Version 3.0.8"},
                    PlaceholderCase{"OtherConversion", L"Build %d of %s", L"Build %d of 3.0.8"},
                    PlaceholderCase{"Second", L"%s and %s", L"3.0.8 and %s"},
                    PlaceholderCase{"EscapedPercent", L"100%% %s", L"100%% 3.0.8"},
                    PlaceholderCase{"None", L"Version %d", L"Version %d"},
                    PlaceholderCase{"Empty", L"", L""}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace

namespace
{
struct FillCase
{
    const char* what;
    const wchar_t* format;
    std::vector<std::wstring> texts;
    const wchar_t* filled;
};

class StringConversionFill : public testing::TestWithParam<FillCase>
{
};

TEST_P(StringConversionFill, ReplacesOnlyStringConversionsByText)
{
    EXPECT_EQ(FillStringConversions(GetParam().format, GetParam().texts), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringConversionFill,
    testing::Values(FillCase{"Two", L"Adding this %s conflicts; relax the %s?", {L"distance", L"distance"},
                             L"Adding this distance conflicts; relax the distance?"},
                    FillCase{"OtherConversionsLiteral", L"%d of %s %f", {L"angle", L"angle"}, L"%d of angle %f"},
                    FillCase{"PercentPairKept", L"100%% %%s %s", {L"x"}, L"100%% %%s x"},
                    FillCase{"TextsPercentKept", L"%s and %s", {L"%s", L"%d"}, L"%s and %d"},
                    FillCase{"MoreConversionsThanTexts", L"%s %s %s", {L"a", L"b"}, L"a b %s"},
                    FillCase{"TrailingPercent", L"end %", {L"a"}, L"end %"},
                    FillCase{"Empty", L"", {L"a"}, L""}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.what); });
} // namespace
