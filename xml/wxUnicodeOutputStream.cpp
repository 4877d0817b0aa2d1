#include "xml/wxUnicodeOutputStream.h"

#include "xml/XmlText.h"

#include <string>

wxUnicodeOutputStream::wxUnicodeOutputStream(wxOutputStream& output, bool writeBom)
    : wxTextOutputStream(output, wxEOL_NATIVE), output(output)
{
    if (writeBom)
        WriteUnit(0xFEFF);
}

void wxUnicodeOutputStream::WriteString(const wxString& string)
{
    const std::u16string units = XmlTextFromWide(string.ToStdWstring());
    std::string bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units)
        AppendUnit(bytes, unit);
    WriteBytes(bytes);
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
