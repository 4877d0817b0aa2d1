#include "xml/wxXmlOutputStream.h"

#include "xml/XmlCharacters.h"
#include "xml/wxUnicodeOutputStream.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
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

wxXmlOutputStream::~wxXmlOutputStream()
{
    if (!closed)
        Write(piece);
}

void wxXmlOutputStream::StartElement(const std::wstring& name)
{
    CloseStartTag();
    openStarts.push_back(openNames.size());
    openNames += name;
    piece = indentation;
    piece += L'<';
    piece += name;
    closed = false;
}

void wxXmlOutputStream::EndElement()
{
    if (closed)
    {
        piece = L"</";
        piece += CurrentElement();
        piece += L">\n";
        Write(piece);
        if (!indentation.empty())
            indentation.pop_back();
    }
    else
    {
        piece += L"/>\n";
        Write(piece);
        closed = true;
    }
    if (!openStarts.empty())
    {
        openNames.resize(openStarts.back());
        openStarts.pop_back();
    }
}

void wxXmlOutputStream::CloseStartTag()
{
    if (closed)
        return;
    piece += L">\n";
    Write(piece);
    closed = true;
    indentation += L'\t';
}

std::wstring_view wxXmlOutputStream::CurrentElement() const
{
    if (openStarts.empty())
        return std::wstring_view();
    return std::wstring_view(openNames).substr(openStarts.back());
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
// Appends the characters of the number's text as to_chars writes it,
// widened in place: appending the range of narrow characters would first
// build a wide string of them.
template <typename Number>
void AppendNumber(std::wstring& text, Number value)
{
    char digits[64];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    const size_t at = text.size();
    text.resize(at + static_cast<size_t>(end.ptr - digits));
    std::copy(digits, end.ptr, text.begin() + static_cast<std::ptrdiff_t>(at));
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
    // An open start tag's part written so far goes first.
    if (!closed)
        Write(piece);
    piece.clear();
    AppendNumber(piece, value);
    Write(piece);
    piece.clear();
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
    piece += L' ';
    piece += name;
    piece += L"=\"";
}

void wxXmlOutputStream::EndAttribute()
{
    piece += L'"';
}

namespace
{
// Whether every character of the text is one XML carries without a
// partner: tab, line feed, carriage return, or from the blank up to below
// the surrogates. Asked of every character without an early exit, so that
// the compiler checks many at once; the rare text that fails is sorted out
// character by character.
bool HoldsPlainCharactersOnly(std::wstring_view text)
{
    uint32_t other = 0;
    for (const wchar_t character : text)
    {
        const auto code = static_cast<uint32_t>(character);
        other |= static_cast<uint32_t>(code - 0x20 >= 0xD800 - 0x20) & static_cast<uint32_t>(code != 0x9) &
                 static_cast<uint32_t>(code != 0xA) & static_cast<uint32_t>(code != 0xD);
    }
    return other == 0;
}
} // namespace

void wxXmlOutputStream::Write(std::wstring_view text)
{
    // Everything written passes here, so no name or text can carry a
    // character the reader would refuse. CDATA sections and comments leave
    // them out before looking for their ends, which what is left could form.
    if (HoldsPlainCharactersOnly(text) || std::all_of(text.begin(), text.end(), IsXmlCharacter))
        stream.WriteWide(text);
    else
        stream.WriteWide(WithoutCharactersXmlCannotCarry(std::wstring(text)));
}
