#pragma once

#include <string>

// Texts of the figure (a point's label, a caption) as they may stand inside
// the literals of generated applets and pages. Each function answers the
// text to put between the literal's double quotes (or, for the HTML forms,
// as element content or attribute value), so that the reader of the
// generated code gets back exactly the original text and nothing of it is
// read as code. Code points above U+FFFF are written as their two UTF-16
// halves where the language counts in UTF-16; a value that is no code point
// becomes U+FFFD.

// A Java string literal: backslash and double quote escaped, line feed,
// carriage return and tab as \n, \r, \t, and every other character outside
// printable ASCII as \uXXXX. Java reads \uXXXX escapes before it reads the
// literal, so line ends must not take that form.
std::wstring JavaStringText(const std::wstring& text);

// A JavaScript string literal inside the page's script element: as Java's,
// and "<" as \u003c, so that no text can close the script element; U+2028
// and U+2029, which end lines in older scripts, are escaped with the rest.
std::wstring JavaScriptStringText(const std::wstring& text);

// A Mathematica string: backslash and double quote escaped, line feed,
// carriage return and tab as \n, \r, \t; other characters kept.
std::wstring MathematicaStringText(const std::wstring& text);

// Element content of an HTML page: "&", "<", ">", the double quote and the
// apostrophe as references.
std::wstring HtmlText(const std::wstring& text);

// An attribute value, quoted with either quote: as HTML text, and line feed,
// carriage return and tab as character references, which the attribute's
// normalisation would otherwise turn into blanks.
std::wstring HtmlAttributeText(const std::wstring& text);
