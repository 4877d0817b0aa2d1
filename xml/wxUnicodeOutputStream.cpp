#include "xml/wxUnicodeOutputStream.h"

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
    // rest of writing a document.
    pending.resize(4 * text.size());
    char* out = pending.data();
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
    WriteBytes(pending.data(), static_cast<size_t>(out - pending.data()));
}

void wxUnicodeOutputStream::WriteUnit(uint16_t unit)
{
    char bytes[2];
    WriteBytes(bytes, static_cast<size_t>(PutUnit(bytes, unit) - bytes));
}

char* wxUnicodeOutputStream::PutUnit(char* out, uint16_t unit) const
{
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    out[0] = bigEndian ? high : low;
    out[1] = bigEndian ? low : high;
    return out + 2;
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
