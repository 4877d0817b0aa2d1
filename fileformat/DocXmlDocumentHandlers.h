#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <set>
#include <string>

// The handlers of the elements that belong to the document rather than to
// an item: its variables and its header and footer.

// "variables": at its start the document's variables are emptied, except
// those the document held before the reading began (a fragment adds to
// them and never replaces them), and the engine's own are taken in; at its
// end they all go to the engine.
class DXH_Variables : public tqDocXmlParser::tqDocXmlHandler
{
public:
    explicit DXH_Variables(tqDocXmlParser* parser);
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::set<std::wstring> keptVariables;
    std::set<std::wstring> keptFunctions;
};

// "variable": one variable with its range, lock and animation, unless the
// engine knew its name when the reading began.
class DXH_Variable : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// "document_header" and "document_footer": the text, trimmed of blanks at
// both ends.
class DXH_DocumentHeader : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

class DXH_DocumentFooter : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

// Registers the handlers above on the reader.
void RegisterDocumentHandlers(tqDocXmlParser& parser);
