#pragma once

#include "xml/tqXMLParser.h"
#include "xml/wxUnicodeOutputStream.h"
#include "xml/wxXmlOutputStream.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <memory>
#include <string>
#include <vector>

// A MathML text as a document stores it and the document reader gets it back:
// written into a CDATA section of an element of a UTF-16 document in memory
// and read with the element-handler reader.
namespace document_text_detail
{
class ElementText : public tqXMLHandler
{
public:
    std::wstring text;
    void EndElement(const std::wstring&, std::wstring gathered) override { text = gathered; }
};
} // namespace document_text_detail

inline std::wstring ThroughCDataSection(const std::wstring& markup)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream stream(bytes, true);
    wxXmlOutputStream xml(stream, L"1.0", L"UTF-16");
    xml.StartElement(L"symscalar");
    xml.WriteCData(markup);
    xml.EndElement();
    std::vector<char> data(bytes.GetSize());
    bytes.CopyTo(data.data(), data.size());
    tqXMLParser parser;
    auto handler = std::make_shared<document_text_detail::ElementText>();
    parser.RegisterHandler(L"symscalar", handler);
    EXPECT_TRUE(parser.ParseMemory(data.data(), data.size()));
    return handler->text;
}
