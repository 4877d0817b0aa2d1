// Feeds the UTF-8 reading of arbitrary bytes to the XML tree reader and walks
// what it read: every input must give an answer without crashing, hanging or
// exhausting memory, and the walk must end every node it began, innermost
// first. Built only by scripts/fuzz-xml-tree.

#include "xml/XmlLibrary.h"
#include "xml/tqXMLDOM.h"
#include "fuzz/FuzzText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
class PairingVisitor : public tqXMLDOM::DOMVisitor
{
public:
    std::vector<xercesc::DOMNode*> open;

    void BeginNode(xercesc::DOMNode* node) override { open.push_back(node); }
    void EndNode(xercesc::DOMNode* node) override
    {
        if (open.empty() || open.back() != node)
            std::abort();
        open.pop_back();
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeXmlLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tqXMLDOM dom;
    PairingVisitor visitor;
    const bool parsed = dom.Parse(DecodeUtf8(data, size));
    if (dom.Accept(visitor) && !visitor.open.empty())
        std::abort();
    if (!parsed && dom.Accept(visitor))
        std::abort();
    return 0;
}
