#include "algebra/names/UnicodeConverters.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

enum class System
{
    Maple,
    Mupad,
    Derive,
    Maxima,
    Tex
};

const char* SystemName(System system)
{
    switch (system)
    {
    case System::Maple:
        return "Maple";
    case System::Mupad:
        return "Mupad";
    case System::Derive:
        return "Derive";
    case System::Maxima:
        return "Maxima";
    case System::Tex:
        return "Tex";
    }
    return "";
}

std::unique_ptr<AlgebraSystemUnicodeConverter> MakeConverter(System system)
{
    switch (system)
    {
    case System::Maple:
        return std::make_unique<MapleUnicodeConverter>();
    case System::Mupad:
        return std::make_unique<MupadUnicodeConverter>();
    case System::Derive:
        return std::make_unique<DeriveUnicodeConverter>();
    case System::Maxima:
        return std::make_unique<MaximaUnicodeConverter>();
    case System::Tex:
        return std::make_unique<TexUnicodeConverter>();
    }
    return nullptr;
}

constexpr System allSystems[] = {System::Maple, System::Mupad, System::Derive, System::Maxima, System::Tex};

} // namespace

// Runs first in this file, so on a fresh program it is the first use of the
// Maxima tables and the threads race to fill them.
TEST(UnicodeConverters, ConcurrentFirstUseFillsTheTablesOnce)
{
    std::vector<std::wstring> results(4);
    std::vector<std::thread> threads;
    for (std::wstring& result : results)
    {
        threads.emplace_back([&result] { result = MaximaUnicodeConverter().SpellText(L"\u03B8\u03C9"); });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (const std::wstring& result : results)
    {
        EXPECT_EQ(result, L"%theta%omega");
    }
    EXPECT_TRUE(MaximaUnicodeConverter().IsBuilt());
}

struct SpellCase
{
    System system;
    const wchar_t* text;
    const wchar_t* spelled;
};

void PrintTo(const SpellCase& test, std::ostream* stream)
{
    *stream << SystemName(test.system) << " case";
}

class SpellText : public ::testing::TestWithParam<SpellCase>
{
};

TEST_P(SpellText, GivesTheSystemsSpelling)
{
    const SpellCase& test = GetParam();
    EXPECT_EQ(MakeConverter(test.system)->SpellText(test.text), test.spelled);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, SpellText,
    ::testing::Values(
        // alpha, Alpha, Gamma, omega and the two pis of every system.
        SpellCase{System::Maple, L"\u03B1", L"alpha"}, SpellCase{System::Maple, L"\u0391", L"Alpha"},
        SpellCase{System::Maple, L"\u0393", L"Gamma"}, SpellCase{System::Maple, L"\u03C9", L"omega"},
        SpellCase{System::Maple, L"\u03C0", L"Pi"}, SpellCase{System::Maple, L"\u03A0", L"pi"},
        SpellCase{System::Maple, L"\u03A7", L"CHI"}, SpellCase{System::Maple, L"\u03C7", L"chi"},
        SpellCase{System::Mupad, L"\u03B1", L"`&alpha;`"}, SpellCase{System::Mupad, L"\u0391", L"Alpha"},
        SpellCase{System::Mupad, L"\u0393", L"`&Gamma;`"}, SpellCase{System::Mupad, L"\u03C9", L"`&omega;`"},
        SpellCase{System::Mupad, L"\u03C0", L"`&pi;`"}, SpellCase{System::Mupad, L"\u03A0", L"`&Pi;`"},
        SpellCase{System::Mupad, L"\u03B5", L"`&epsiv;`"}, SpellCase{System::Mupad, L"\u0395", L"Epsilon"},
        SpellCase{System::Mupad, L"\u03A7", L"Chi"}, SpellCase{System::Mupad, L"\u03A9", L"`&Omega;`"},
        SpellCase{System::Derive, L"\u03B1", L"alpha"}, SpellCase{System::Derive, L"\u0391", L"Alpha"},
        SpellCase{System::Derive, L"\u03C0", L"Pi"}, SpellCase{System::Derive, L"\u03A0", L"\u03A0"},
        SpellCase{System::Derive, L"\u03A3", L"Sigma"}, SpellCase{System::Maxima, L"\u03B1", L"%alpha"},
        SpellCase{System::Maxima, L"\u0391", L"%Alpha"}, SpellCase{System::Maxima, L"\u03C0", L"%pi"},
        SpellCase{System::Maxima, L"\u03A0", L"%Pi"}, SpellCase{System::Tex, L"\u03B1", L"\\alpha"},
        SpellCase{System::Tex, L"\u03C0", L"\\pi"}, SpellCase{System::Tex, L"\u03A9", L"\\Omega"},
        // TeX has no words for the letters that look Latin: it writes the Latin letters.
        SpellCase{System::Tex, L"\u0391", L"A"}, SpellCase{System::Tex, L"\u0397", L"H"},
        SpellCase{System::Tex, L"\u03A1", L"P"}, SpellCase{System::Tex, L"\u03A7", L"X"},
        SpellCase{System::Tex, L"\u039F", L"O"}, SpellCase{System::Tex, L"\u03BF", L"o"},
        SpellCase{System::Tex, L"\u0393", L"\\Gamma"}, SpellCase{System::Tex, L"\u03A5", L"\\Upsilon"},
        // Final sigma is written as sigma, except that MuPAD has its own word.
        SpellCase{System::Maple, L"\u03C2", L"sigma"}, SpellCase{System::Mupad, L"\u03C2", L"`&sigmav;`"},
        SpellCase{System::Derive, L"\u03C2", L"sigma"}, SpellCase{System::Maxima, L"\u03C2", L"%sigma"},
        SpellCase{System::Tex, L"\u03C2", L"\\varsigma"}));

INSTANTIATE_TEST_SUITE_P(
    Texts, SpellText,
    ::testing::Values(SpellCase{System::Maxima, L"\u03B81", L"%theta1"},
                      SpellCase{System::Maple, L"x_\u03B1+\u03B2", L"x_alpha+beta"},
                      // A TeX control word is kept apart from a letter after it.
                      SpellCase{System::Tex, L"2\u03C0r", L"2\\pi r"},
                      SpellCase{System::Tex, L"\u03B8x", L"\\theta x"},
                      SpellCase{System::Tex, L"\u03B81", L"\\theta1"},
                      SpellCase{System::Tex, L"\u03B1\u03B2", L"\\alpha\\beta"},
                      SpellCase{System::Tex, L"\u03B1\u0391", L"\\alpha A"},
                      SpellCase{System::Tex, L"\\x\u0391", L"\\x A"},
                      SpellCase{System::Tex, L"\u03B1_\u0394", L"\\alpha_\\Delta"},
                      SpellCase{System::Maple, L"\u03B1x", L"alphax"},
                      SpellCase{System::Mupad, L"\u0391\u03B1", L"Alpha`&alpha;`"},
                      // Greek letters outside the 48 and the reserved U+03A2 have no spelling.
                      SpellCase{System::Maple, L"\u03A2\u03CA\u0390", L"\u03A2\u03CA\u0390"},
                      // A character beyond 16 bits must not be taken for the letter in its low bits.
                      SpellCase{System::Tex, L"\U000103B1", L"\U000103B1"}));

class EveryConverter : public ::testing::TestWithParam<System>
{
};

TEST_P(EveryConverter, LeavesTextWithoutGreekLettersUnchanged)
{
    const auto converter = MakeConverter(GetParam());
    for (const wchar_t* text : {L"", L"x", L"abc12_z", L"alpha", L"\\alpha", L"%pi", L"\u00E9\u00DF"})
    {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text)));
        EXPECT_EQ(converter->SpellText(text), text);
    }
}

TEST_P(EveryConverter, SpellsAllFortyEightLettersDistinctly)
{
    const auto converter = MakeConverter(GetParam());
    const std::size_t expected = GetParam() == System::Derive ? 47 : 48;
    EXPECT_EQ(converter->SpellingTable().size(), expected);
    EXPECT_EQ(converter->CharacterTable().size(), expected + 1);
    EXPECT_TRUE(converter->IsBuilt());
}

// Final sigma is spelled as sigma (which reads back as sigma) or, in MuPAD and
// TeX, by a word that reads back as nothing.
TEST_P(EveryConverter, ReadsEverySpellingBackExceptFinalSigma)
{
    const auto converter = MakeConverter(GetParam());
    for (const auto& [codePoint, spelling] : converter->CharacterTable())
    {
        SCOPED_TRACE(codePoint);
        const std::wstring back = converter->ToCharacter(spelling);
        if (codePoint != 0x03C2)
        {
            EXPECT_EQ(back, std::wstring(1, static_cast<wchar_t>(codePoint)));
        }
        else
        {
            const bool ownWord = GetParam() == System::Mupad || GetParam() == System::Tex;
            EXPECT_EQ(back, ownWord ? spelling : L"\u03C3");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, EveryConverter, ::testing::ValuesIn(allSystems),
                         [](const ::testing::TestParamInfo<System>& info) { return SystemName(info.param); });

struct ToCharacterCase
{
    const wchar_t* spelling;
    const wchar_t* character;
};

void PrintTo(const ToCharacterCase& test, std::ostream* stream)
{
    *stream << ::testing::PrintToString(std::wstring(test.spelling));
}

class MapleToCharacter : public ::testing::TestWithParam<ToCharacterCase>
{
};

TEST_P(MapleToCharacter, GivesTheLetterOrTheSpellingUnchanged)
{
    EXPECT_EQ(MapleUnicodeConverter().ToCharacter(GetParam().spelling), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapleToCharacter,
    ::testing::Values(ToCharacterCase{L"Pi", L"\u03C0"}, ToCharacterCase{L"pi", L"\u03A0"},
                      ToCharacterCase{L"CHI", L"\u03A7"}, ToCharacterCase{L"Chi", L"Chi"},
                      ToCharacterCase{L"theta", L"\u03B8"}, ToCharacterCase{L"Theta", L"\u0398"},
                      ToCharacterCase{L"sigma", L"\u03C3"}, ToCharacterCase{L"thetas", L"thetas"},
                      ToCharacterCase{L"x", L"x"}, ToCharacterCase{L"", L""}));

TEST(UnicodeConverters, SpellCharacterGivesOneLetterOrTheCharacterItself)
{
    const DeriveUnicodeConverter derive;
    EXPECT_EQ(derive.SpellCharacter(L'\u03B4'), L"delta");
    EXPECT_EQ(derive.SpellCharacter(L'\u03A0'), L"\u03A0");
    EXPECT_EQ(derive.SpellCharacter(L'q'), L"q");
    EXPECT_EQ(derive.SpellCharacter(L'\0'), std::wstring(1, L'\0'));
}

TEST(UnicodeConverters, SpellingTableIsOrderedByCodeUnits)
{
    const UnicodeSpellingTable& table = MapleUnicodeConverter().SpellingTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.begin()->first, L"Alpha");
    EXPECT_EQ(table.rbegin()->first, L"zeta");
}
