#include "export/html/HtmlText.h"

#include "widgets/HtmlText.h"

#include <array>
#include <vector>

namespace
{
bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsKeptElement(const wxString& name)
{
    static const std::array<const char*, 21> kept = {"b",  "i",  "u",  "em", "strong", "p",  "br",
                                                     "span", "div", "sub", "sup", "ul",     "ol", "li",
                                                     "h1", "h2", "h3", "h4", "h5",     "h6", "a"};
    for (const char* element : kept)
        if (name == element)
            return true;
    return false;
}

// A character reference at the position ("&amp;", "&#38;", "&#x26;") is
// kept; any other "&" is written as "&amp;".
size_t CharacterReferenceLength(const wxString& text, size_t at)
{
    size_t end = at + 1;
    if (end < text.length() && text[end] == '#')
    {
        ++end;
        const bool hex = end < text.length() && (text[end] == 'x' || text[end] == 'X');
        if (hex)
            ++end;
        const size_t digits = end;
        while (end < text.length() &&
               (IsAsciiDigit(text[end]) ||
                (hex && ((text[end] >= 'a' && text[end] <= 'f') || (text[end] >= 'A' && text[end] <= 'F')))))
            ++end;
        if (end == digits || end - digits > 8)
            return 0;
    }
    else
    {
        const size_t letters = end;
        while (end < text.length() && (IsAsciiLetter(text[end]) || IsAsciiDigit(text[end])))
            ++end;
        if (end == letters || end - letters > 32)
            return 0;
    }
    return end < text.length() && text[end] == ';' ? end + 1 - at : 0;
}

// One tag as read: its lower-case name, whether it closes, and the value
// of its href attribute when it has one.
struct Tag
{
    wxString name;
    bool closing = false;
    bool hasHref = false;
    wxString href;
    size_t length = 0; // characters from "<" to ">" inclusive
};

// Reads the tag starting at the "<"; false when none starts there (then
// the "<" is text).
bool ReadTag(const wxString& text, size_t at, Tag& tag)
{
    size_t i = at + 1;
    if (i < text.length() && text[i] == '/')
    {
        tag.closing = true;
        ++i;
    }
    if (i >= text.length() || !IsAsciiLetter(text[i]))
        return false;
    while (i < text.length() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i])))
        tag.name += wxString(text[i++]).Lower();
    // Attributes: name, optionally "=" and a quoted or bare value.
    while (i < text.length())
    {
        while (i < text.length() && (IsSpace(text[i]) || text[i] == '/'))
            ++i;
        if (i >= text.length())
            return false;
        if (text[i] == '>')
        {
            tag.length = i + 1 - at;
            return true;
        }
        wxString attribute;
        while (i < text.length() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/')
            attribute += wxString(text[i++]).Lower();
        while (i < text.length() && IsSpace(text[i]))
            ++i;
        wxString value;
        if (i < text.length() && text[i] == '=')
        {
            ++i;
            while (i < text.length() && IsSpace(text[i]))
                ++i;
            if (i < text.length() && (text[i] == '"' || text[i] == '\''))
            {
                const wxUniChar quote = text[i++];
                const size_t end = text.find(quote, i);
                if (end == wxString::npos)
                    return false;
                value = text.Mid(i, end - i);
                i = end + 1;
            }
            else
                while (i < text.length() && !IsSpace(text[i]) && text[i] != '>')
                    value += text[i++];
        }
        if (attribute == "href")
        {
            tag.hasHref = true;
            tag.href = value;
        }
    }
    return false;
}

bool IsWebAddress(const wxString& address)
{
    const wxString lower = address.Lower();
    return (lower.StartsWith("http://") || lower.StartsWith("https://")) && address.length() > 8 &&
           address.find_first_of("\"'<> \t\r\n") == wxString::npos;
}

wxString SanitisedMarkup(const wxString& text)
{
    wxString out;
    std::vector<wxString> open;
    for (size_t i = 0; i < text.length();)
    {
        const wxUniChar c = text[i];
        if (c == '\n' || c == '\r')
        {
            ++i;
            continue;
        }
        if (c == '&')
        {
            const size_t length = CharacterReferenceLength(text, i);
            out += length ? text.Mid(i, length) : wxString("&amp;");
            i += length ? length : 1;
            continue;
        }
        if (c == '>')
        {
            out += "&gt;";
            ++i;
            continue;
        }
        if (c == '"')
        {
            out += "&quot;";
            ++i;
            continue;
        }
        if (c != '<')
        {
            out += c;
            ++i;
            continue;
        }
        Tag tag;
        if (!ReadTag(text, i, tag) || !IsKeptElement(tag.name))
        {
            // Shown as the text it is, line ends dropped like all others.
            out += "&lt;";
            ++i;
            continue;
        }
        i += tag.length;
        if (tag.name == "br")
        {
            if (!tag.closing)
                out += "<br/>";
            continue;
        }
        if (!tag.closing)
        {
            if (tag.name == "a" && tag.hasHref && IsWebAddress(tag.href))
                out += "<a href=\"" + EscapeHtmlText(tag.href) + "\">";
            else
                out += "<" + tag.name + ">";
            open.push_back(tag.name);
            continue;
        }
        // A closing tag closes the latest element of its name and those
        // opened inside it; one that closes nothing is dropped.
        size_t match = open.size();
        while (match > 0 && open[match - 1] != tag.name)
            --match;
        if (match == 0)
            continue;
        while (open.size() >= match)
        {
            out += "</" + open.back() + ">";
            open.pop_back();
        }
    }
    while (!open.empty())
    {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    return out;
}

wxString EscapedPlainText(const wxString& text)
{
    wxString out;
    wxString line;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == '\r' || c == '\n')
        {
            out += EscapeHtmlText(line) + "<br/>";
            line.clear();
            if (c == '\r' && i + 1 < text.length() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        line += c;
    }
    return out + EscapeHtmlText(line);
}
} // namespace

wxString ToHtmlText(const wxString& text)
{
    if (text.find("</") != wxString::npos)
        return SanitisedMarkup(text);
    return EscapedPlainText(text);
}

wxString EscapeForScript(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text)
    {
        switch (c.GetValue())
        {
        case '\\':
            out += "\\\\";
            break;
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&#039;";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}
