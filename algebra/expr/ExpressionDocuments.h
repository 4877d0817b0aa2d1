#pragma once

#include <span>
#include <string>

// The text pieces of the MathML and TeX documents of expression values
// (SymExpressionObject::ToMathML and ToTeX) and of the other MathML writers.
//
// Markup and text are kept apart: the tag functions join markup and never
// escape, while every name or other text placed into markup goes through
// EscapeXmlText first, so that a name read from a document or received over
// the socket cannot inject elements.

// "<name>".
std::wstring XmlOpenTag(const std::wstring& name);

// "</name>".
std::wstring XmlCloseTag(const std::wstring& name);

// The markup enclosed in the element: "<name>" + markup + "</name>".
std::wstring XmlEnclose(const std::wstring& name, const std::wstring& markup);

// The empty element "<name/>"; empty text for an empty name, since "</>" is
// no element at all.
std::wstring XmlEmptyTag(const std::wstring& name);

// The markup in an "apply" element, the content-MathML form of an operator
// (its empty element first) applied to its arguments.
std::wstring MathMLApply(const std::wstring& markup);

// The text with "&", "<", ">", '"' and "'" written as character references
// and without the characters XML 1.0 cannot carry (as the document writer
// leaves them out), fit to stand as element content or as an attribute value.
std::wstring EscapeXmlText(const std::wstring& text);

// One named character reference of HTML 4.01: the character and its name.
struct NamedCharacter
{
    wchar_t codePoint;
    const wchar_t* name;
};

// The named character references of HTML 4.01 from U+0080 on; "quot", "amp",
// "lt" and "gt" are not among them.
std::span<const NamedCharacter> HtmlNamedCharacters();

// The markup with every character from U+0080 on that has an HTML 4.01 name
// written as its named character reference ("&alpha;", "&minus;", "&euro;");
// every other character is copied unchanged.
std::wstring EscapeEntities(const std::wstring& markup);

// The TeX text with the Greek letters written as TexUnicodeConverter spells
// them and the signs of degrees, middle dot, not equal, identical, less or
// equal and greater or equal as "^\circ", "\cdot", "\ne", "\equiv", "\le",
// "\ge"; every other character is copied unchanged. A control word is kept
// apart from a letter that follows it.
std::wstring EscapeTeXNames(const std::wstring& text);

// The ways ToTeX presents the TeX text of a value.
enum TeXForm : int
{
    // Inside a MathML-style "math" element.
    TeXInMathElement = 0,
    // Between "$" signs (inline formula).
    TeXInline = 1,
    // Between "$$" signs (displayed formula).
    TeXDisplayed = 2
    // Any other form: the bare text.
};

// What the document writers read of a formula layout. The layout objects
// (which belong to the layout library, above this one) implement it beside
// their counted base; a layout that does not gives empty texts.
class FormulaLayoutTexts
{
public:
    virtual ~FormulaLayoutTexts() = default;

    // The presentation-MathML markup of the layout, without the "math" element.
    virtual std::wstring PresentationMathML() const = 0;

    // The LaTeX text of the layout, without "$" signs.
    virtual std::wstring LaTeX() const = 0;
};
