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
    // surrogate pair, a value that is no code point as U+FFFD.
    pending.clear();
    pending.reserve(2 * text.size());
    for (const wchar_t character : text)
    {
        const auto code = static_cast<uint32_t>(character);
        if (code <= 0xFFFF)
            AppendUnit(pending, static_cast<uint16_t>(code));
        else if (code <= 0x10FFFF)
        {
            AppendUnit(pending, static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
            AppendUnit(pending, static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
        else
            AppendUnit(pending, 0xFFFD);
    }
    WriteBytes(pending);
}

void wxUnicodeOutputStream::WriteUnit(uint16_t unit)
{
    std::string bytes;
    AppendUnit(bytes, unit);
    WriteBytes(bytes);
}

void wxUnicodeOutputStream::AppendUnit(std::string& bytes, uint16_t unit) const
{
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
}

void wxUnicodeOutputStream::WriteBytes(const std::string& bytes)
{
    if (bytes.empty())
        return;
    output.Write(bytes.data(), bytes.size());
    if (output.LastWrite() != bytes.size() || !output.IsOk())
        failed = true;
}

bool wxUnicodeOutputStream::IsOk() const
{
    return !failed && output.IsOk();
}
