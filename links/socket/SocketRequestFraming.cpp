#include "links/socket/SocketRequestFraming.h"

#include <wx/string.h>

namespace
{
constexpr char Terminator[] = "</command>";
constexpr size_t TerminatorLength = sizeof(Terminator) - 1;

// The end tag in UTF-16 of the byte order: each character's zero byte
// after it or before it.
std::string Utf16Terminator(bool littleEndian)
{
    std::string units;
    for (size_t i = 0; i < TerminatorLength; ++i)
    {
        if (!littleEndian)
            units += '\0';
        units += Terminator[i];
        if (littleEndian)
            units += '\0';
    }
    return units;
}

bool StartsWith(const std::string& bytes, const char* prefix, size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

std::wstring DecodeUtf16(const std::string& bytes, size_t start, bool littleEndian)
{
    if ((bytes.size() - start) % 2 != 0)
        return std::wstring();
    std::wstring text;
    text.reserve((bytes.size() - start) / 2);
    for (size_t at = start; at < bytes.size(); at += 2)
    {
        const auto low = static_cast<unsigned char>(bytes[at + (littleEndian ? 0 : 1)]);
        const auto high = static_cast<unsigned char>(bytes[at + (littleEndian ? 1 : 0)]);
        const wchar_t unit = static_cast<wchar_t>(low | high << 8);
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return std::wstring();
        if (unit < 0xD800 || unit > 0xDBFF)
        {
            text += unit;
            continue;
        }
        // A high surrogate and the low one after it.
        if (at + 3 >= bytes.size())
            return std::wstring();
        at += 2;
        const auto nextLow = static_cast<unsigned char>(bytes[at + (littleEndian ? 0 : 1)]);
        const auto nextHigh = static_cast<unsigned char>(bytes[at + (littleEndian ? 1 : 0)]);
        const wchar_t second = static_cast<wchar_t>(nextLow | nextHigh << 8);
        if (second < 0xDC00 || second > 0xDFFF)
            return std::wstring();
        text += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00));
    }
    return text;
}
} // namespace

SocketRequestFraming::Encoding SocketRequestFraming::EncodingOf(const std::string& bytes)
{
    if (StartsWith(bytes, "\xFF\xFE", 2))
        return Encoding::Utf16LittleEndian;
    if (StartsWith(bytes, "\xFE\xFF", 2))
        return Encoding::Utf16BigEndian;
    if (bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] == '\0')
        return Encoding::Utf16LittleEndian;
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0')
        return Encoding::Utf16BigEndian;
    return Encoding::Utf8;
}

bool SocketRequestFraming::Append(const char* bytes, size_t count)
{
    pending.append(bytes, count);
    return pending.size() <= MaxPendingBytes || HasRequest();
}

size_t SocketRequestFraming::RequestEnd() const
{
    // One byte cannot tell UTF-16 from UTF-8 yet; no request is that short.
    if (pending.size() < 2)
        return std::string::npos;
    const Encoding encoding = EncodingOf(pending);
    if (encoding == Encoding::Utf8)
    {
        const size_t end = pending.find(Terminator);
        return end == std::string::npos ? end : end + TerminatorLength;
    }
    static const std::string little = Utf16Terminator(true);
    static const std::string big = Utf16Terminator(false);
    const std::string& units = encoding == Encoding::Utf16LittleEndian ? little : big;
    // Only at the start of a unit: the bytes of other characters may hold
    // the same run across the units' edges.
    for (size_t end = pending.find(units); end != std::string::npos; end = pending.find(units, end + 1))
        if (end % 2 == 0)
            return end + units.size();
    return std::string::npos;
}

bool SocketRequestFraming::HasRequest() const
{
    return RequestEnd() != std::string::npos;
}

bool SocketRequestFraming::Next(std::string& request)
{
    const size_t end = RequestEnd();
    if (end == std::string::npos)
        return false;
    request.assign(pending, 0, end);
    pending.erase(0, end);
    return true;
}

std::wstring SocketRequestFraming::Decode(const std::string& request)
{
    switch (EncodingOf(request))
    {
    case Encoding::Utf16LittleEndian:
        return DecodeUtf16(request, StartsWith(request, "\xFF\xFE", 2) ? 2 : 0, true);
    case Encoding::Utf16BigEndian:
        return DecodeUtf16(request, StartsWith(request, "\xFE\xFF", 2) ? 2 : 0, false);
    case Encoding::Utf8:
        break;
    }
    const size_t start = StartsWith(request, "\xEF\xBB\xBF", 3) ? 3 : 0;
    return wxString::FromUTF8(request.data() + start, request.size() - start).ToStdWstring();
}
