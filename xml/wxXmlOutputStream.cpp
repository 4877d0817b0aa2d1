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
    Write(indentation + L"<" + name);
    closed = false;
}

void wxXmlOutputStream::EndElement()
{
    if (closed)
    {
        Write(L"</" + currentElement + L">\n");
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
        currentElement = openElements.back();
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
    std::wstring escaped = value;
    Escape(escaped);
    WriteFormattedAttribute(name, escaped);
}

void wxXmlOutputStream::WriteAttribute(const std::wstring& name, const wchar_t* value)
{
    WriteAttribute(name, TextOrEmpty(value));
}

void wxXmlOutputStream::WriteLongAttribute(const std::wstring& name, int32_t value)
{
    WriteFormattedAttribute(name, std::to_wstring(value));
}

void wxXmlOutputStream::WriteUnsignedAttribute(const std::wstring& name, uint32_t value)
{
    WriteFormattedAttribute(name, std::to_wstring(value));
}

void wxXmlOutputStream::WriteDoubleAttribute(const std::wstring& name, double value)
{
    if (closed)
        return;
    Write(L" " + name + L"=\"");
    WriteDouble(value);
    Write(L"\"");
}

void wxXmlOutputStream::WriteDouble(double value)
{
    // The shortest text that reads back to the same double, so that a value
    // survives any number of saves unchanged; to_chars never consults the
    // locale, so a decimal comma of the desktop cannot reach a document.
    char digits[64];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    Write(std::wstring(digits, end.ptr));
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

void wxXmlOutputStream::WriteFormattedAttribute(const std::wstring& name, const std::wstring& value)
{
    if (closed)
        return;
    Write(L" " + name + L"=\"" + value + L"\"");
}

void wxXmlOutputStream::Write(const std::wstring& text)
{
    // Everything written passes here, so no name or text can carry a
    // character the reader would refuse. CDATA sections and comments leave
    // them out before looking for their ends, which what is left could form.
    if (std::all_of(text.begin(), text.end(), IsXmlCharacter))
        stream.WriteString(wxString(text));
    else
        stream.WriteString(wxString(WithoutCharactersXmlCannotCarry(text)));
}
