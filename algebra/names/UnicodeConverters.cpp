#include "algebra/names/UnicodeConverters.h"

#include <algorithm>
#include <array>
#include <cwctype>

namespace
{

// The names of the 24 letters in alphabetical (and code point) order.
constexpr std::array<const wchar_t*, 24> letterNames = {
    L"Alpha", L"Beta",  L"Gamma",  L"Delta",   L"Epsilon", L"Zeta", L"Eta",     L"Theta",
    L"Iota",  L"Kappa", L"Lambda", L"Mu",      L"Nu",      L"Xi",   L"Omicron", L"Pi",
    L"Rho",   L"Sigma", L"Tau",    L"Upsilon", L"Phi",     L"Chi",  L"Psi",     L"Omega"};

constexpr uint16_t firstCapital = 0x0391;
constexpr uint16_t firstSmall = 0x03B1;
constexpr uint16_t capitalPi = 0x03A0;
constexpr uint16_t capitalChi = 0x03A7;
constexpr uint16_t smallEpsilon = 0x03B5;
constexpr uint16_t finalSigma = 0x03C2;
constexpr uint16_t smallPi = 0x03C0;

// The code point of the letter with the given alphabet index, counted from the
// first capital or small letter. Both runs skip the slot after rho (U+03A2 is
// unassigned, U+03C2 is final sigma), so sigma and the letters after it sit
// one further on.
uint16_t LetterCodePoint(uint16_t first, std::size_t index)
{
    constexpr std::size_t sigmaIndex = 17;
    return static_cast<uint16_t>(first + index + (index >= sigmaIndex ? 1 : 0));
}

std::wstring LowerCase(std::wstring name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t unit) { return static_cast<wchar_t>(std::towlower(unit)); });
    return name;
}

// MuPAD writes a named character as `&word;` including the back quotes.
std::wstring MupadForm(const std::wstring& word)
{
    return L"`&" + word + L";`";
}

void AddLetter(UnicodeSpellingTable& spelling, UnicodeLetterSpeller spellLetter, uint16_t codePoint,
               const std::wstring& name)
{
    if (std::optional<std::wstring> text = spellLetter(codePoint, name))
    {
        spelling[*text] = codePoint;
    }
}

} // namespace

UnicodeConverterTables BuildUnicodeConverterTables(UnicodeLetterSpeller spellLetter,
                                                   const std::wstring& finalSigmaName)
{
    UnicodeConverterTables tables;
    // 1. The spelling table, capitals first, in code point order; a repeated
    //    spelling keeps the later letter.
    for (std::size_t index = 0; index < letterNames.size(); ++index)
    {
        AddLetter(tables.spelling, spellLetter, LetterCodePoint(firstCapital, index), letterNames[index]);
    }
    for (std::size_t index = 0; index < letterNames.size(); ++index)
    {
        AddLetter(tables.spelling, spellLetter, LetterCodePoint(firstSmall, index),
                  LowerCase(letterNames[index]));
    }
    // 2. The character table as the inverse of the spelling table.
    for (const auto& [text, codePoint] : tables.spelling)
    {
        tables.character[codePoint] = text;
    }
    // 3. Final sigma, one way only.
    if (std::optional<std::wstring> text = spellLetter(finalSigma, finalSigmaName))
    {
        tables.character[finalSigma] = *text;
    }
    return tables;
}

std::wstring AlgebraSystemUnicodeConverter::SpellCharacter(wchar_t character) const
{
    // The tables hold 16-bit code points only; a wider character must not be
    // cut down to one of them.
    const auto codePoint = static_cast<uint32_t>(character);
    if (codePoint <= 0xFFFF)
    {
        const UnicodeCharacterTable& table = CharacterTable();
        const auto entry = table.find(static_cast<uint16_t>(codePoint));
        if (entry != table.end())
        {
            return entry->second;
        }
    }
    return std::wstring(1, character);
}

std::wstring AlgebraSystemUnicodeConverter::SpellText(const std::wstring& text) const
{
    std::wstring result;
    for (const wchar_t character : text)
    {
        result += SpellCharacter(character);
    }
    return result;
}

std::wstring AlgebraSystemUnicodeConverter::ToCharacter(const std::wstring& spelling) const
{
    const UnicodeSpellingTable& table = SpellingTable();
    const auto entry = table.find(spelling);
    return entry == table.end() ? spelling : std::wstring(1, static_cast<wchar_t>(entry->second));
}

std::optional<std::wstring> MapleUnicodeConverter::SpellLetter(uint16_t codePoint, const std::wstring& name)
{
    switch (codePoint)
    {
    case capitalPi:
        return L"pi";
    case smallPi:
        return L"Pi";
    case capitalChi:
        return L"CHI";
    default:
        return name;
    }
}

std::optional<std::wstring> MupadUnicodeConverter::SpellLetter(uint16_t codePoint, const std::wstring& name)
{
    // Capitals that look like Latin letters have no entity of their own.
    static constexpr std::array<const wchar_t*, 11> entityCapitals = {
        L"Gamma", L"Delta",   L"Theta", L"Lambda", L"Xi",   L"Pi",
        L"Sigma", L"Upsilon", L"Phi",   L"Psi",    L"Omega"};
    if (codePoint == smallEpsilon)
    {
        return MupadForm(L"epsiv");
    }
    const bool isSmall = codePoint >= firstSmall;
    const bool hasEntity =
        std::find(entityCapitals.begin(), entityCapitals.end(), name) != entityCapitals.end();
    return isSmall || hasEntity ? MupadForm(name) : name;
}

std::optional<std::wstring> DeriveUnicodeConverter::SpellLetter(uint16_t codePoint, const std::wstring& name)
{
    switch (codePoint)
    {
    case capitalPi:
        return std::nullopt;
    case smallPi:
        return L"Pi";
    default:
        return name;
    }
}

std::optional<std::wstring> MaximaUnicodeConverter::SpellLetter(uint16_t, const std::wstring& name)
{
    return L"%" + name;
}

std::optional<std::wstring> TexUnicodeConverter::SpellLetter(uint16_t, const std::wstring& name)
{
    return L"\\" + name;
}
