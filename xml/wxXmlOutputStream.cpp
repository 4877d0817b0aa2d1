#include "xml/wxXmlOutputStream.h"

#include "xml/XmlCharacters.h"
#include "xml/wxUnicodeOutputStream.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace
{
std::wstring TextOrEmpty(const wchar_t* text)
{
    return text ? std::wstring(text) : std::wstring();
}

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::wstring Repeated(const std::wstring& text, int32_t count)
{
    std::wstring repeated;
    for (int32_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}
} // namespace

wxXmlOutputStream::wxXmlOutputStream(wxUnicodeOutputStream& stream, const wchar_t* version, const wchar_t* encoding)
    : stream(stream)
{
    Write(L"<?xml version=\"" + TextOrEmpty(version) + L"\" encoding=\"" + TextOrEmpty(encoding) + L"\"?>\n");
}

void wxXmlOutputStream::StartElement(const std::wstring& name)
{
    CloseStartTag();
    openElements.push_back(currentElement);
    currentElement = name;
    piece = indentation;
    piece += L'<';
    piece += name;
    Write(piece);
    closed = false;
}

void wxXmlOutputStream::EndElement()
{
    if (closed)
    {
        piece = L"</";
        piece += currentElement;
        piece += L">\n";
        Write(piece);
        if (!indentation.empty())
            indentation.pop_back();
    }
    else
    {
        Write(L"/>\n");
        closed = true;
    }
    if (openElements.empty())
        currentElement.clear();
    else
    {
        currentElement = std::move(openElements.back());
        openElements.pop_back();
    }
}

void wxXmlOutputStream::CloseStartTag()
{
    if (closed)
        return;
    Write(L">\n");
    closed = true;
    indentation += L'\t';
}

void wxXmlOutputStream::WriteAttribute(const std::wstring& name, const std::wstring& value)
{
    if (value.find_first_of(L"&<>\"'") == std::wstring::npos)
    {
        WriteFormattedAttribute(name, value);
        return;
    }
    std::wstring escaped = value;
    Escape(escaped);
    WriteFormattedAttribute(name, escaped);
}

void wxXmlOutputStream::WriteAttribute(const std::wstring& name, const wchar_t* value)
{
    WriteAttribute(name, TextOrEmpty(value));
}

namespace
{
// Appends the characters of the number's text as to_chars writes it.
template <typename Number>
void AppendNumber(std::wstring& text, Number value)
{
    char digits[64];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr);
}
} // namespace

void wxXmlOutputStream::WriteLongAttribute(const std::wstring& name, int32_t value)
{
    if (closed)
        return;
    StartAttribute(name);
    AppendNumber(piece, value);
    EndAttribute();
}

void wxXmlOutputStream::WriteUnsignedAttribute(const std::wstring& name, uint32_t value)
{
    if (closed)
        return;
    StartAttribute(name);
    AppendNumber(piece, value);
    EndAttribute();
}

void wxXmlOutputStream::WriteDoubleAttribute(const std::wstring& name, double value)
{
    if (closed)
        return;
    StartAttribute(name);
    AppendNumber(piece, value);
    EndAttribute();
}

void wxXmlOutputStream::WriteDouble(double value)
{
    // The shortest text that reads back to the same double, so that a value
    // survives any number of saves unchanged; to_chars never consults the
    // locale, so a decimal comma of the desktop cannot reach a document.
    piece.clear();
    AppendNumber(piece, value);
    Write(piece);
}

void wxXmlOutputStream::WriteText(const std::wstring& text)
{
    CloseStartTag();
    std::wstring escaped = text;
    Escape(escaped);
    Write(indentation + escaped);
}

void wxXmlOutputStream::WriteCData(const std::wstring& text)
{
    CloseStartTag();
    // "]]>" would end the section early: each one is split between two
    // sections, "]]" closing the first and ">" opening the next.
    std::wstring split = WithoutCharactersXmlCannotCarry(text);
    ReplaceAll(split, L"]]>", L"]]]]><![CDATA[>");
    Write(indentation + L"<![CDATA[" + split + L"]]>\n");
}

void wxXmlOutputStream::WriteComment(const std::wstring& text)
{
    CloseStartTag();
    std::wstring safe = WithoutCharactersXmlCannotCarry(text);
    while (safe.find(L"--") != std::wstring::npos)
        ReplaceAll(safe, L"--", L"- -");
    if (!safe.empty() && safe.back() == L'-')
        safe += L' ';
    Write(indentation + L"<!--" + safe + L"-->\n");
}

void wxXmlOutputStream::WriteBanner(const std::wstring& title, const std::wstring& fill, int32_t count)
{
    // The rule is as long as the line that is written.
    const std::wstring line =
        Repeated(fill, count) + L" " + WithoutCharactersXmlCannotCarry(title) + L" " + Repeated(fill, count);
    std::wstring rule;
    for (size_t i = 0; i < line.size(); ++i)
        rule += fill;
    WriteComment(rule);
    WriteComment(line);
    WriteComment(rule);
}

void wxXmlOutputStream::Escape(std::wstring& text)
{
    ReplaceAll(text, L"&", L"&amp;");
    ReplaceAll(text, L"<", L"&lt;");
    ReplaceAll(text, L">", L"&gt;");
    ReplaceAll(text, L"\"", L"&quot;");
    ReplaceAll(text, L"'", L"&apos;");
}

bool wxXmlOutputStream::IsOk() const
{
    return stream.IsOk();
}

void wxXmlOutputStream::WriteFormattedAttribute(const std::wstring& name, std::wstring_view value)
{
    if (closed)
        return;
    StartAttribute(name);
    piece += value;
    EndAttribute();
}

void wxXmlOutputStream::StartAttribute(const std::wstring& name)
{
    piece = L' ';
    piece += name;
    piece += L"=\"";
}

void wxXmlOutputStream::EndAttribute()
{
    piece += L'"';
    Write(piece);
}

void wxXmlOutputStream::Write(std::wstring_view text)
{
    // Everything written passes here, so no name or text can carry a
    // character the reader would refuse. CDATA sections and comments leave
    // them out before looking for their ends, which what is left could form.
    if (std::all_of(text.begin(), text.end(), IsXmlCharacter))
        stream.WriteWide(text);
    else
        stream.WriteWide(WithoutCharactersXmlCannotCarry(std::wstring(text)));
}
