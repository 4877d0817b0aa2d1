#include "repository/update/tqUpdateChecker.h"

#include <limits>
#include <wx/wxcrt.h>

namespace
{
// Whether the text is a SHA-256 digest: 64 hexadecimal digits.
bool IsSha256Text(const wxString& text)
{
    if (text.length() != 64)
        return false;
    for (wxUniChar character : text)
        if (!character.IsAscii() || !wxIsxdigit(character))
            return false;
    return true;
}
} // namespace

class tqUpdateChecker::UpdateResponseParser::Handler : public tqXMLHandler
{
public:
    explicit Handler(UpdateResponseParser& parser) : parser(parser) {}

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        parser.found = true;
        long number = 0;
        if (wxString(attributes[L"result"]).ToLong(&number) && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max())
            parser.result = static_cast<int32_t>(number);
        wxLongLong_t bytes = 0;
        if (wxString(attributes[L"size"]).ToLongLong(&bytes))
            parser.size = bytes;
        parser.url = attributes[L"url"];
        parser.hash = attributes[L"hash"];
        parser.sha256 = attributes[L"sha256"];
    }

private:
    UpdateResponseParser& parser;
};

tqUpdateChecker::UpdateResponseParser::UpdateResponseParser()
{
    RegisterHandler(L"tqupdate_result", std::make_shared<Handler>(*this));
}

void tqUpdateChecker::UpdateResponseParser::ResetValues()
{
    result = -1;
    url.clear();
    size = 0;
    hash.clear();
    sha256.clear();
    found = false;
}

bool tqUpdateChecker::ParseReply(const wxString& text)
{
    UpdateResponseParser parser;
    parser.ResetValues();
    const bool wellFormed = parser.ParseString(text.ToStdWstring());
    if (!wellFormed || !parser.found)
        return false;
    size = parser.size < 0 ? 0 : parser.size;
    hash = parser.hash;
    result = parser.result;
    url = parser.url;
    // Only a digest of the right form can verify a file.
    sha256 = IsSha256Text(parser.sha256) ? parser.sha256.Lower() : wxString();
    return true;
}
