#include "xml/wxUnicodeOutputStream.h"

#include <algorithm>
#include <string>

wxUnicodeOutputStream::wxUnicodeOutputStream(wxOutputStream& output, bool writeBom)
    : wxTextOutputStream(output, wxEOL_NATIVE), output(output)
{
    if (writeBom)
        WriteUnit(0xFEFF);
}

void wxUnicodeOutputStream::WriteString(const wxString& string)
{
    WriteWide(string.ToStdWstring());
}

void wxUnicodeOutputStream::WriteWide(std::wstring_view text)
{
    // The units of XmlTextFromWide: a code point above U+FFFF as its
    // surrogate pair, a value that is no code point as U+FFFD. The bytes go
    // straight into room made for the longest outcome, two units a
    // character, since appending them one by one cost more than all the
    // rest of writing a document. A text of single units only, as nearly
    // every text is, is copied unit by unit without asking each character.
    char* const start = Room(text.size());
    char* out = start;
    uint32_t widest = 0;
    for (const wchar_t character : text)
        widest |= static_cast<uint32_t>(character);
    if (widest <= 0xFFFF)
    {
        for (const wchar_t character : text)
        {
            const auto code = static_cast<uint32_t>(character);
            out[0] = static_cast<char>(code & 0xFF);
            out[1] = static_cast<char>(code >> 8);
            out += 2;
        }
        WriteBytes(start, static_cast<size_t>(out - start));
        return;
    }
    for (const wchar_t character : text)
    {
        const auto code = static_cast<uint32_t>(character);
        if (code <= 0xFFFF)
            out = PutUnit(out, static_cast<uint16_t>(code));
        else if (code <= 0x10FFFF)
        {
            out = PutUnit(out, static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out = PutUnit(out, static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
        else
            out = PutUnit(out, 0xFFFD);
    }
    WriteBytes(start, static_cast<size_t>(out - start));
}

void wxUnicodeOutputStream::WriteUnit(uint16_t unit)
{
    char bytes[2];
    WriteBytes(bytes, static_cast<size_t>(PutUnit(bytes, unit) - bytes));
}

char* wxUnicodeOutputStream::PutUnit(char* out, uint16_t unit)
{
    out[0] = static_cast<char>(unit & 0xFF);
    out[1] = static_cast<char>(unit >> 8);
    return out + 2;
}

char* wxUnicodeOutputStream::Room(size_t count)
{
    if (pendingSize < 4 * count)
    {
        pendingSize = std::max<size_t>(4 * count, 2 * pendingSize);
        pending = std::make_unique_for_overwrite<char[]>(pendingSize);
    }
    return pending.get();
}

void wxUnicodeOutputStream::WriteBytes(const char* bytes, size_t size)
{
    if (size == 0)
        return;
    output.Write(bytes, size);
    if (output.LastWrite() != size || !output.IsOk())
        failed = true;
}

bool wxUnicodeOutputStream::IsOk() const
{
    return !failed && output.IsOk();
}
