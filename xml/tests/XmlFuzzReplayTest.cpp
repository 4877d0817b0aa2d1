// Replays the XML fuzz targets' seed corpus and every input that once made
// them fail, through both readers.

#include "xml/tqXMLDOM.h"
#include "xml/tqXMLParser.h"

#include <gtest/gtest.h>

#include "fuzz/FuzzFiles.h"

#include <string>
#include <vector>

namespace
{
// One wide character per byte: the files are ASCII, or are read as bytes.
std::wstring Widened(const std::string& bytes)
{
    std::wstring text;
    for (const char byte : bytes)
        text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return text;
}

// Counts elements of every name the seeds use.
class Counter : public tqXMLHandler
{
public:
    int started = 0;
    void StartElement(const std::wstring&, tqXMLAttributeTable&) override { ++started; }
};

bool ReadsAsBytes(const std::string& bytes, int* elements = nullptr)
{
    tqXMLParser parser;
    auto counter = std::make_shared<Counter>();
    for (const wchar_t* name : {L"a", L"b", L"tq", L"document", L"item", L"math", L"m:math", L"mi"})
        parser.RegisterHandler(name, counter);
    const bool read = parser.ParseMemory(bytes.data(), bytes.size());
    if (elements)
        *elements = counter->started;
    return read;
}

bool ReadsAsTree(const std::string& bytes)
{
    tqXMLDOM dom;
    tqXMLDOM::DOMVisitor visitor;
    return dom.Parse(Widened(bytes)) && dom.Accept(visitor);
}

TEST(XmlFuzzReplay, SeedsRead)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-xml");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        int elements = 0;
        EXPECT_TRUE(ReadsAsBytes(FuzzFileBytes(seed), &elements));
        EXPECT_GT(elements, 0);
    }
}

// Inputs named refused-... are hostile and both readers must refuse them; the
// others must read without harm.
TEST(XmlFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/xml"))
    {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = FuzzFileBytes(input);
        const bool asBytes = ReadsAsBytes(bytes);
        const bool asTree = ReadsAsTree(bytes);
        if (input.filename().string().rfind("refused-", 0) == 0)
        {
            EXPECT_FALSE(asBytes);
            EXPECT_FALSE(asTree);
        }
    }
}
} // namespace
