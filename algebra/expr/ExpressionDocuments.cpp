#include "algebra/expr/ExpressionDocuments.h"

#include "algebra/names/UnicodeConverters.h"
#include "xml/XmlCharacters.h"

#include <iterator>
#include <unordered_map>

namespace
{
using ReplacementTable = std::unordered_map<wchar_t, std::wstring>;

// The named character references of HTML 4.01 from U+0080 on. The four below
// (quot, amp, lt, gt) are left out: in markup those characters are markup, and
// texts are escaped by EscapeXmlText before they become markup.
// clang-format off
constexpr NamedCharacter namedCharacters[] = {
    // Latin-1, U+00A0 to U+00FF.
    {0x00A0, L"nbsp"}, {0x00A1, L"iexcl"}, {0x00A2, L"cent"}, {0x00A3, L"pound"}, {0x00A4, L"curren"},
    {0x00A5, L"yen"}, {0x00A6, L"brvbar"}, {0x00A7, L"sect"}, {0x00A8, L"uml"}, {0x00A9, L"copy"},
    {0x00AA, L"ordf"}, {0x00AB, L"laquo"}, {0x00AC, L"not"}, {0x00AD, L"shy"}, {0x00AE, L"reg"},
    {0x00AF, L"macr"}, {0x00B0, L"deg"}, {0x00B1, L"plusmn"}, {0x00B2, L"sup2"}, {0x00B3, L"sup3"},
    {0x00B4, L"acute"}, {0x00B5, L"micro"}, {0x00B6, L"para"}, {0x00B7, L"middot"}, {0x00B8, L"cedil"},
    {0x00B9, L"sup1"}, {0x00BA, L"ordm"}, {0x00BB, L"raquo"}, {0x00BC, L"frac14"}, {0x00BD, L"frac12"},
    {0x00BE, L"frac34"}, {0x00BF, L"iquest"}, {0x00C0, L"Agrave"}, {0x00C1, L"Aacute"}, {0x00C2, L"Acirc"},
    {0x00C3, L"Atilde"}, {0x00C4, L"Auml"}, {0x00C5, L"Aring"}, {0x00C6, L"AElig"}, {0x00C7, L"Ccedil"},
    {0x00C8, L"Egrave"}, {0x00C9, L"Eacute"}, {0x00CA, L"Ecirc"}, {0x00CB, L"Euml"}, {0x00CC, L"Igrave"},
    {0x00CD, L"Iacute"}, {0x00CE, L"Icirc"}, {0x00CF, L"Iuml"}, {0x00D0, L"ETH"}, {0x00D1, L"Ntilde"},
    {0x00D2, L"Ograve"}, {0x00D3, L"Oacute"}, {0x00D4, L"Ocirc"}, {0x00D5, L"Otilde"}, {0x00D6, L"Ouml"},
    {0x00D7, L"times"}, {0x00D8, L"Oslash"}, {0x00D9, L"Ugrave"}, {0x00DA, L"Uacute"}, {0x00DB, L"Ucirc"},
    {0x00DC, L"Uuml"}, {0x00DD, L"Yacute"}, {0x00DE, L"THORN"}, {0x00DF, L"szlig"}, {0x00E0, L"agrave"},
    {0x00E1, L"aacute"}, {0x00E2, L"acirc"}, {0x00E3, L"atilde"}, {0x00E4, L"auml"}, {0x00E5, L"aring"},
    {0x00E6, L"aelig"}, {0x00E7, L"ccedil"}, {0x00E8, L"egrave"}, {0x00E9, L"eacute"}, {0x00EA, L"ecirc"},
    {0x00EB, L"euml"}, {0x00EC, L"igrave"}, {0x00ED, L"iacute"}, {0x00EE, L"icirc"}, {0x00EF, L"iuml"},
    {0x00F0, L"eth"}, {0x00F1, L"ntilde"}, {0x00F2, L"ograve"}, {0x00F3, L"oacute"}, {0x00F4, L"ocirc"},
    {0x00F5, L"otilde"}, {0x00F6, L"ouml"}, {0x00F7, L"divide"}, {0x00F8, L"oslash"}, {0x00F9, L"ugrave"},
    {0x00FA, L"uacute"}, {0x00FB, L"ucirc"}, {0x00FC, L"uuml"}, {0x00FD, L"yacute"}, {0x00FE, L"thorn"},
    {0x00FF, L"yuml"},
    // Latin Extended, spacing modifiers and general punctuation.
    {0x0152, L"OElig"}, {0x0153, L"oelig"}, {0x0160, L"Scaron"}, {0x0161, L"scaron"}, {0x0178, L"Yuml"},
    {0x0192, L"fnof"}, {0x02C6, L"circ"}, {0x02DC, L"tilde"},
    // Greek.
    {0x0391, L"Alpha"}, {0x0392, L"Beta"}, {0x0393, L"Gamma"}, {0x0394, L"Delta"}, {0x0395, L"Epsilon"},
    {0x0396, L"Zeta"}, {0x0397, L"Eta"}, {0x0398, L"Theta"}, {0x0399, L"Iota"}, {0x039A, L"Kappa"},
    {0x039B, L"Lambda"}, {0x039C, L"Mu"}, {0x039D, L"Nu"}, {0x039E, L"Xi"}, {0x039F, L"Omicron"},
    {0x03A0, L"Pi"}, {0x03A1, L"Rho"}, {0x03A3, L"Sigma"}, {0x03A4, L"Tau"}, {0x03A5, L"Upsilon"},
    {0x03A6, L"Phi"}, {0x03A7, L"Chi"}, {0x03A8, L"Psi"}, {0x03A9, L"Omega"}, {0x03B1, L"alpha"},
    {0x03B2, L"beta"}, {0x03B3, L"gamma"}, {0x03B4, L"delta"}, {0x03B5, L"epsilon"}, {0x03B6, L"zeta"},
    {0x03B7, L"eta"}, {0x03B8, L"theta"}, {0x03B9, L"iota"}, {0x03BA, L"kappa"}, {0x03BB, L"lambda"},
    {0x03BC, L"mu"}, {0x03BD, L"nu"}, {0x03BE, L"xi"}, {0x03BF, L"omicron"}, {0x03C0, L"pi"},
    {0x03C1, L"rho"}, {0x03C2, L"sigmaf"}, {0x03C3, L"sigma"}, {0x03C4, L"tau"}, {0x03C5, L"upsilon"},
    {0x03C6, L"phi"}, {0x03C7, L"chi"}, {0x03C8, L"psi"}, {0x03C9, L"omega"}, {0x03D1, L"thetasym"},
    {0x03D2, L"upsih"}, {0x03D6, L"piv"},
    // General punctuation.
    {0x2002, L"ensp"}, {0x2003, L"emsp"}, {0x2009, L"thinsp"}, {0x200C, L"zwnj"}, {0x200D, L"zwj"},
    {0x200E, L"lrm"}, {0x200F, L"rlm"}, {0x2013, L"ndash"}, {0x2014, L"mdash"}, {0x2018, L"lsquo"},
    {0x2019, L"rsquo"}, {0x201A, L"sbquo"}, {0x201C, L"ldquo"}, {0x201D, L"rdquo"}, {0x201E, L"bdquo"},
    {0x2020, L"dagger"}, {0x2021, L"Dagger"}, {0x2022, L"bull"}, {0x2026, L"hellip"}, {0x2030, L"permil"},
    {0x2032, L"prime"}, {0x2033, L"Prime"}, {0x2039, L"lsaquo"}, {0x203A, L"rsaquo"}, {0x203E, L"oline"},
    {0x2044, L"frasl"}, {0x20AC, L"euro"},
    // Letter-like symbols and arrows.
    {0x2111, L"image"}, {0x2118, L"weierp"}, {0x211C, L"real"}, {0x2122, L"trade"}, {0x2135, L"alefsym"},
    {0x2190, L"larr"}, {0x2191, L"uarr"}, {0x2192, L"rarr"}, {0x2193, L"darr"}, {0x2194, L"harr"},
    {0x21B5, L"crarr"}, {0x21D0, L"lArr"}, {0x21D1, L"uArr"}, {0x21D2, L"rArr"}, {0x21D3, L"dArr"},
    {0x21D4, L"hArr"},
    // Mathematical operators.
    {0x2200, L"forall"}, {0x2202, L"part"}, {0x2203, L"exist"}, {0x2205, L"empty"}, {0x2207, L"nabla"},
    {0x2208, L"isin"}, {0x2209, L"notin"}, {0x220B, L"ni"}, {0x220F, L"prod"}, {0x2211, L"sum"},
    {0x2212, L"minus"}, {0x2217, L"lowast"}, {0x221A, L"radic"}, {0x221D, L"prop"}, {0x221E, L"infin"},
    {0x2220, L"ang"}, {0x2227, L"and"}, {0x2228, L"or"}, {0x2229, L"cap"}, {0x222A, L"cup"},
    {0x222B, L"int"}, {0x2234, L"there4"}, {0x223C, L"sim"}, {0x2245, L"cong"}, {0x2248, L"asymp"},
    {0x2260, L"ne"}, {0x2261, L"equiv"}, {0x2264, L"le"}, {0x2265, L"ge"}, {0x2282, L"sub"},
    {0x2283, L"sup"}, {0x2284, L"nsub"}, {0x2286, L"sube"}, {0x2287, L"supe"}, {0x2295, L"oplus"},
    {0x2297, L"otimes"}, {0x22A5, L"perp"}, {0x22C5, L"sdot"},
    // Technical, geometric and other symbols.
    {0x2308, L"lceil"}, {0x2309, L"rceil"}, {0x230A, L"lfloor"}, {0x230B, L"rfloor"}, {0x2329, L"lang"},
    {0x232A, L"rang"}, {0x25CA, L"loz"}, {0x2660, L"spades"}, {0x2663, L"clubs"}, {0x2665, L"hearts"},
    {0x2666, L"diams"}};
// clang-format on

// The TeX words of the signs that are not letters; the letters come from the
// TeX converter. The degree sign is a raised circle: "\deg" would print the
// operator name "deg".
constexpr NamedCharacter texSigns[] = {{0x00B0, L"^\\circ"}, {0x00B7, L"\\cdot"}, {0x2260, L"\\ne"},
                                       {0x2261, L"\\equiv"}, {0x2264, L"\\le"},   {0x2265, L"\\ge"}};

// Both tables are made on first use; the initialisation of a function-local
// static runs once even when threads get there together.
const ReplacementTable& EntityTable()
{
    static const ReplacementTable table = []
    {
        ReplacementTable filled;
        for (const NamedCharacter& entry : namedCharacters)
            filled.emplace(entry.codePoint, L"&" + std::wstring(entry.name) + L";");
        return filled;
    }();
    return table;
}

const ReplacementTable& TeXNameTable()
{
    static const ReplacementTable table = []
    {
        ReplacementTable filled;
        for (const auto& [codePoint, spelling] : TexUnicodeConverter().CharacterTable())
            filled.emplace(static_cast<wchar_t>(codePoint), spelling);
        for (const NamedCharacter& entry : texSigns)
            filled.emplace(entry.codePoint, entry.name);
        return filled;
    }();
    return table;
}

std::wstring ReplaceFrom(const ReplacementTable& table, const std::wstring& text)
{
    return ReplaceCharacters(text,
                             [&table](wchar_t character) -> const std::wstring*
                             {
                                 const auto entry = table.find(character);
                                 return entry == table.end() ? nullptr : &entry->second;
                             });
}
} // namespace

std::wstring XmlOpenTag(const std::wstring& name)
{
    return L"<" + name + L">";
}

std::wstring XmlCloseTag(const std::wstring& name)
{
    return L"</" + name + L">";
}

std::wstring XmlEnclose(const std::wstring& name, const std::wstring& markup)
{
    return XmlOpenTag(name) + markup + XmlCloseTag(name);
}

std::wstring XmlEmptyTag(const std::wstring& name)
{
    return name.empty() ? std::wstring() : L"<" + name + L"/>";
}

std::wstring MathMLApply(const std::wstring& markup)
{
    return XmlEnclose(L"apply", markup);
}

std::wstring EscapeXmlText(const std::wstring& text)
{
    static const ReplacementTable markupCharacters = {
        {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'"', L"&quot;"}, {L'\'', L"&apos;"}};
    return ReplaceFrom(markupCharacters, WithoutCharactersXmlCannotCarry(text));
}

std::wstring EscapeEntities(const std::wstring& markup)
{
    return ReplaceFrom(EntityTable(), markup);
}

std::wstring EscapeTeXNames(const std::wstring& text)
{
    return ReplaceFrom(TeXNameTable(), text);
}

std::span<const NamedCharacter> HtmlNamedCharacters()
{
    return std::span<const NamedCharacter>(std::begin(namedCharacters), std::end(namedCharacters));
}
