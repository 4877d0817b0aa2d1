#include "algebra/names/UnicodeConverters.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>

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
constexpr uint16_t smallOmicron = 0x03BF;
constexpr uint16_t finalSigma = 0x03C2;
constexpr uint16_t smallPi = 0x03C0;

// The Latin capital that each Greek capital looks like, in alphabet order, or
// '.' for the eleven capitals unlike any Latin letter. Systems without a word
// of their own for a look-alike write the Latin letter.
constexpr std::wstring_view latinLookAlikes = L"AB..EZH.IK.MN.O.P.T..X..";

// The code point of the letter with the given alphabet index, counted from the
// first capital or small letter. Both runs skip the slot after rho (U+03A2 is
// unassigned, U+03C2 is final sigma), so sigma and the letters after it sit
// one further on.
constexpr std::size_t sigmaIndex = 17;

uint16_t LetterCodePoint(uint16_t first, std::size_t index)
{
    return static_cast<uint16_t>(first + index + (index >= sigmaIndex ? 1 : 0));
}

// The Latin look-alike of a capital, or '.' when it has none.
wchar_t LatinLookAlike(uint16_t capital)
{
    const std::size_t slot = capital - firstCapital;
    return latinLookAlikes[slot > sigmaIndex ? slot - 1 : slot];
}

bool IsAsciiLetter(wchar_t unit)
{
    return (unit >= L'a' && unit <= L'z') || (unit >= L'A' && unit <= L'Z');
}

// A backslash followed by at least one letter ends the text.
bool EndsWithControlWord(const std::wstring& text)
{
    const auto beforeLetters =
        std::find_if(text.rbegin(), text.rend(), [](wchar_t unit) { return !IsAsciiLetter(unit); });
    return beforeLetters != text.rbegin() && beforeLetters != text.rend() && *beforeLetters == L'\\';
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

std::wstring ReplaceCharacters(const std::wstring& text,
                               const std::function<const std::wstring*(wchar_t)>& replacementOf)
{
    std::wstring result;
    bool lastReplaced = false;
    for (const wchar_t character : text)
    {
        const std::wstring* replacement = replacementOf(character);
        const wchar_t first = replacement ? (replacement->empty() ? L'\0' : replacement->front()) : character;
        if ((replacement || lastReplaced) && IsAsciiLetter(first) && EndsWithControlWord(result))
        {
            result += L' ';
        }
        if (replacement)
        {
            result += *replacement;
        }
        else
        {
            result += character;
        }
        lastReplaced = replacement != nullptr;
    }
    return result;
}

void AppendTeX(std::wstring& text, const std::wstring& more)
{
    if (!more.empty() && IsAsciiLetter(more.front()) && EndsWithControlWord(text))
    {
        text += L' ';
    }
    text += more;
}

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
    const std::wstring* spelling = SpellingOf(character);
    return spelling ? *spelling : std::wstring(1, character);
}

std::wstring AlgebraSystemUnicodeConverter::SpellText(const std::wstring& text) const
{
    return ReplaceCharacters(text, [this](wchar_t character) { return SpellingOf(character); });
}

const std::wstring* AlgebraSystemUnicodeConverter::SpellingOf(wchar_t character) const
{
    // The tables hold 16-bit code points only; a wider character must not be
    // cut down to one of them.
    const auto codePoint = static_cast<uint32_t>(character);
    if (codePoint > 0xFFFF)
    {
        return nullptr;
    }
    const UnicodeCharacterTable& table = CharacterTable();
    const auto entry = table.find(static_cast<uint16_t>(codePoint));
    return entry == table.end() ? nullptr : &entry->second;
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
    if (codePoint == smallEpsilon)
    {
        return MupadForm(L"epsiv");
    }
    // Capitals that look like Latin letters have no entity of their own.
    const bool isSmall = codePoint >= firstSmall;
    return isSmall || LatinLookAlike(codePoint) == L'.' ? MupadForm(name) : name;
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

std::optional<std::wstring> TexUnicodeConverter::SpellLetter(uint16_t codePoint, const std::wstring& name)
{
    if (codePoint == smallOmicron)
    {
        return L"o";
    }
    const bool isSmall = codePoint >= firstSmall;
    if (!isSmall && LatinLookAlike(codePoint) != L'.')
    {
        return std::wstring(1, LatinLookAlike(codePoint));
    }
    return L"\\" + name;
}
