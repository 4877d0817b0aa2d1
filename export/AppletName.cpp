#include "export/AppletName.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
constexpr size_t LongestAppletName = 64;

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsReservedWord(const wxString& name)
{
    // Java's keywords and literals, and the words JavaScript reserves
    // beyond them, sorted for the search.
    static constexpr std::array<std::string_view, 70> reserved = {
        "_",          "abstract",  "arguments", "assert",     "await",        "boolean",   "break",
        "byte",       "case",      "catch",     "char",       "class",        "const",     "continue",
        "debugger",   "default",   "delete",    "do",         "double",       "else",      "enum",
        "eval",       "export",    "extends",   "false",      "final",        "finally",   "float",
        "for",        "function",  "goto",      "if",         "implements",   "import",    "in",
        "instanceof", "int",       "interface", "let",        "long",         "native",    "new",
        "null",       "package",   "private",   "protected",  "public",       "return",    "short",
        "static",     "strictfp",  "super",     "switch",     "synchronized", "this",      "throw",
        "throws",     "transient", "true",      "try",        "typeof",       "undefined", "var",
        "void",       "volatile",  "while",     "with",       "yield",        "NaN",       "Infinity"};
    const std::string text = name.ToStdString();
    return std::find(reserved.begin(), reserved.end(), std::string_view(text)) != reserved.end();
}
} // namespace

bool IsAppletIdentifier(const wxString& name)
{
    if (name.empty() || name.length() > LongestAppletName)
        return false;
    for (size_t i = 0; i < name.length(); ++i)
    {
        const wxUniChar c = name[i];
        const bool allowed = IsAsciiLetter(c) || c == '_' || (i > 0 && c >= '0' && c <= '9');
        if (!allowed)
            return false;
    }
    return !IsReservedWord(name);
}
