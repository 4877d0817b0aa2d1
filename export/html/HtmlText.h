#pragma once

#include <wx/string.h>

// An author's text (a page's header or footer, which documents carry from
// files and the online repository) as page markup. A text without "</" is
// plain text: it is escaped and each line end becomes "<br/>". A text with
// "</" is taken as markup and kept only as far as it is harmless: the
// elements b, i, u, em, strong, p, br, span, div, sub, sup, ul, ol, li and
// h1 to h6 without attributes, and a with an http or https href; every
// other tag is escaped, so it shows as text, elements left open are closed,
// closing tags of nothing open are dropped, and line ends are dropped.
wxString ToHtmlText(const wxString& text);

// The text as it may stand inside a double-quoted script string that is
// itself the value of an attribute written between single quotes: the
// backslash, "&", "<", ">", "'" and the double quote escaped, line breaks
// written as "\n" and "\r".
wxString EscapeForScript(const wxString& text);
