#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// Greek letters in names are written differently by every outside algebra
// system (and by TeX). A converter replaces each letter by its system's
// spelling and looks a spelling up to get the letter back. The tables behind a
// converter exist once per converter class for the whole program and are
// filled on first use, from whichever thread gets there first.

// Spelling -> code point, ordered by the spelling's code units.
using UnicodeSpellingTable = std::map<std::wstring, uint16_t>;

// Code point -> spelling.
using UnicodeCharacterTable = std::map<uint16_t, std::wstring>;

// The spelling and character tables of one converter class.
struct UnicodeConverterTables
{
    UnicodeSpellingTable spelling;
    UnicodeCharacterTable character;
};

// A converter class's spelling of one Greek letter, given its code point and
// its English name (capitalised for a capital); no value when the system has
// no spelling for that letter.
using UnicodeLetterSpeller = std::optional<std::wstring> (*)(uint16_t codePoint, const std::wstring& name);

// Fills the tables of a converter class from its letter speller. Final sigma
// gets only a character-table entry, spelled as the letter named
// finalSigmaName, so no spelling converts back to it.
UnicodeConverterTables BuildUnicodeConverterTables(UnicodeLetterSpeller spellLetter,
                                                   const std::wstring& finalSigmaName);

// The text with every character for which replacementOf answers a text
// replaced by that text, other characters copied unchanged. A TeX control word
// at the end of the result is kept apart by a blank from a letter that
// follows, when either of the two is a replacement: TeX would otherwise read
// "\theta" followed by "x" as the one unknown word "\thetax".
std::wstring ReplaceCharacters(const std::wstring& text,
                               const std::function<const std::wstring*(wchar_t)>& replacementOf);

// Adds the TeX text more to text, with a blank between them when text ends with
// a control word and more starts with a letter ("\alpha" and "x" give
// "\alpha x", not the unknown word "\alphax").
void AppendTeX(std::wstring& text, const std::wstring& more);

// Converts between Greek letters and one outside system's spellings of them.
// A converter holds no state of its own and is made where it is needed.
class AlgebraSystemUnicodeConverter
{
public:
    virtual ~AlgebraSystemUnicodeConverter() = default;

    // Fills the class's tables unless they are already filled.
    virtual void BuildTables() const = 0;

    // Whether the class's tables have been filled.
    virtual bool IsBuilt() const = 0;

    // The class's spelling table, filled first when it is not yet.
    virtual const UnicodeSpellingTable& SpellingTable() const = 0;

    // The class's character table, filled first when it is not yet.
    virtual const UnicodeCharacterTable& CharacterTable() const = 0;

    // The spelling of the character, or the character itself when it has none.
    std::wstring SpellCharacter(wchar_t character) const;

    // The text with every character replaced by its spelling; characters
    // without one pass through unchanged. A TeX spelling is kept apart from a
    // letter that follows it (ReplaceCharacters).
    std::wstring SpellText(const std::wstring& text) const;

    // The letter that the whole spelling stands for, as a one-character text,
    // or the spelling itself when it stands for none.
    std::wstring ToCharacter(const std::wstring& spelling) const;

private:
    // The spelling of the character, or null when it has none.
    const std::wstring* SpellingOf(wchar_t character) const;
};

// The once-per-class tables of a concrete converter: Converter supplies
// SpellLetter (a UnicodeLetterSpeller) and may hide FinalSigmaName.
template <class Converter> class UnicodeConverterWithTables : public AlgebraSystemUnicodeConverter
{
public:
    void BuildTables() const override { Tables(); }
    bool IsBuilt() const override { return built.load(std::memory_order_acquire); }
    const UnicodeSpellingTable& SpellingTable() const override { return Tables().spelling; }
    const UnicodeCharacterTable& CharacterTable() const override { return Tables().character; }

protected:
    // Final sigma is written as the small sigma is.
    static std::wstring FinalSigmaName() { return L"sigma"; }

private:
    // A function-local static, so concurrent first uses build the tables once
    // and every caller waits until they are complete.
    static const UnicodeConverterTables& Tables()
    {
        static const UnicodeConverterTables tables = []
        {
            UnicodeConverterTables filled =
                BuildUnicodeConverterTables(&Converter::SpellLetter, Converter::FinalSigmaName());
            built.store(true, std::memory_order_release);
            return filled;
        }();
        return tables;
    }

    inline static std::atomic<bool> built{false};
};

// Maple spellings: the letter's name, with the capital and small pi swapped
// ("pi" is Maple's capital, "Pi" its small letter) and capital chi as "CHI".
class MapleUnicodeConverter : public UnicodeConverterWithTables<MapleUnicodeConverter>
{
private:
    friend class UnicodeConverterWithTables<MapleUnicodeConverter>;
    static std::optional<std::wstring> SpellLetter(uint16_t codePoint, const std::wstring& name);
};

// MuPAD spellings: `&name;` for the small letters and for the capitals that
// differ from Latin ones, the plain name for the capitals that look Latin.
class MupadUnicodeConverter : public UnicodeConverterWithTables<MupadUnicodeConverter>
{
private:
    friend class UnicodeConverterWithTables<MupadUnicodeConverter>;
    static std::optional<std::wstring> SpellLetter(uint16_t codePoint, const std::wstring& name);
    // MuPAD has its own entity for final sigma.
    static std::wstring FinalSigmaName() { return L"sigmav"; }
};

// Derive spellings: the letter's name, small pi as "Pi"; capital pi has none.
class DeriveUnicodeConverter : public UnicodeConverterWithTables<DeriveUnicodeConverter>
{
private:
    friend class UnicodeConverterWithTables<DeriveUnicodeConverter>;
    static std::optional<std::wstring> SpellLetter(uint16_t codePoint, const std::wstring& name);
};

// Maxima spellings: the letter's name after a percent sign.
class MaximaUnicodeConverter : public UnicodeConverterWithTables<MaximaUnicodeConverter>
{
private:
    friend class UnicodeConverterWithTables<MaximaUnicodeConverter>;
    static std::optional<std::wstring> SpellLetter(uint16_t codePoint, const std::wstring& name);
};

// TeX spellings: the letter's name as a control word. TeX has no words for
// the letters that look like Latin ones (the capitals alpha, beta, epsilon and
// the others, and the small omicron), so they are written as those Latin
// letters; final sigma is \varsigma.
class TexUnicodeConverter : public UnicodeConverterWithTables<TexUnicodeConverter>
{
private:
    friend class UnicodeConverterWithTables<TexUnicodeConverter>;
    static std::optional<std::wstring> SpellLetter(uint16_t codePoint, const std::wstring& name);
    static std::wstring FinalSigmaName() { return L"varsigma"; }
};
