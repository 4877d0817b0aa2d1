#include "repository/tqAbstractFigureRepository.h"

#include "repository/RepositoryMessages.h"

bool tqAbstractFigureRepository::GetCategories(std::vector<tqRepositoryCategory*>&, int32_t)
{
    return false;
}

bool tqAbstractFigureRepository::GetFigures(std::vector<tqRepositoryFigure*>&, int32_t)
{
    return false;
}

bool tqAbstractFigureRepository::GetFigureWithId(tqRepositoryFigure*&, int32_t)
{
    return false;
}

bool tqAbstractFigureRepository::Search(std::vector<tqRepositoryFigure*>&, const wxString&)
{
    return false;
}

namespace
{
constexpr size_t MaxEscapeDigits = 6;

int HexValue(wxUniChar c)
{
    const auto code = static_cast<uint32_t>(c.GetValue());
    if (code >= '0' && code <= '9')
        return static_cast<int>(code - '0');
    if (code >= 'a' && code <= 'f')
        return static_cast<int>(code - 'a' + 10);
    if (code >= 'A' && code <= 'F')
        return static_cast<int>(code - 'A' + 10);
    return -1;
}

bool IsCharacterCode(uint32_t code)
{
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The escape at the position: its length and character code when it is
// one; 0 when it is none. A ";" close enough to make it look like one sets
// lookalike.
size_t EscapeAt(const wxString& text, size_t at, uint32_t& code, bool& lookalike)
{
    lookalike = false;
    if (text.compare(at, 3, "&#x") != 0)
        return 0;
    const size_t digitsStart = at + 3;
    size_t end = digitsStart;
    code = 0;
    while (end < text.length() && end - digitsStart < MaxEscapeDigits)
    {
        const int value = HexValue(text[end]);
        if (value < 0)
            break;
        code = code * 16 + static_cast<uint32_t>(value);
        ++end;
    }
    if (end > digitsStart && end < text.length() && text[end] == ';' && IsCharacterCode(code))
        return end + 1 - at;
    // Anything else that closes soon after "&#x" was meant as an escape.
    const size_t close = text.find(';', digitsStart);
    lookalike = close != wxString::npos && close - digitsStart <= MaxEscapeDigits + 2;
    return 0;
}
} // namespace

wxString tqAbstractFigureRepository::DecodeHexEscapes(const wxString& text, bool& malformed)
{
    if (text.find("&#x") == wxString::npos)
        return text;
    wxString decoded;
    decoded.reserve(text.length());
    size_t at = 0;
    while (at < text.length())
    {
        uint32_t code = 0;
        bool lookalike = false;
        if (const size_t length = EscapeAt(text, at, code, lookalike))
        {
            decoded += wxUniChar(code);
            at += length;
            continue;
        }
        malformed = malformed || lookalike;
        decoded += text[at];
        ++at;
    }
    return decoded;
}

wxString tqAbstractFigureRepository::DecodeHexEscapes(const wxString& text)
{
    bool malformed = false;
    return DecodeHexEscapes(text, malformed);
}

void tqAbstractFigureRepository::ShowHexConversionFailure()
{
    ShowRepositoryMessage("hex conversion failed on import to local repository", "Message");
}
