// Feeds arbitrary bytes to the element-handler XML reader, as a byte buffer
// and as the text of its UTF-8 reading: every input must give an answer
// without crashing, hanging or exhausting memory, and the handlers must see
// each element's start and end in pairs. Built only by scripts/fuzz-xml-reader.

#include "xml/XmlLibrary.h"
#include "xml/tqXMLParser.h"
#include "fuzz/FuzzText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// Counts the open elements of its names; an end without its start aborts.
class PairingHandler : public tqXMLHandler
{
public:
    int open = 0;

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        ++open;
        attributes[L"absent"];
    }
    void EndElement(const std::wstring&, std::wstring) override
    {
        if (--open < 0)
            std::abort();
    }
};

void CheckPairs(PairingHandler& handler, bool read)
{
    // A complete parse closes every element it opened.
    if (read && handler.open != 0)
        std::abort();
    handler.open = 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeXmlLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tqXMLParser parser;
    auto handler = std::make_shared<PairingHandler>();
    for (const wchar_t* name : {L"a", L"b", L"math", L"mi", L"ci", L"apply", L"tq", L"document", L"item"})
        parser.RegisterHandler(name, handler);
    CheckPairs(*handler, parser.ParseMemory(data, size));
    CheckPairs(*handler, parser.ParseString(DecodeUtf8(data, size)));
    return 0;
}
