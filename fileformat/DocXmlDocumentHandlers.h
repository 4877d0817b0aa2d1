#pragma once

#include "document/settings/tqAppletSettings.h"
#include "document/settings/tqExportItem.h"
#include "document/settings/tqHtmlSettings.h"
#include "fileformat/tqDocXmlParser.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The handlers of the elements that belong to the document rather than to
// an item: its variables and user functions, its page and export settings,
// and its header and footer.

// The parameter in which a user function's body is written.
inline constexpr const wchar_t* FunctionParameterName = L"X";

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

// "function_variable": a user function rebuilt from the element's own
// "symscalar" children, its argument "x0" and its body in X under its
// "Name", with the body's other symbols replaced by the numbers of the
// "function_variable_component" children. Stored only when both values are
// scalars and the engine did not know the function when the reading began.
class DXH_FunctionVariable : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
    void AddComponent(const std::wstring& name, const ZRReal& value) { components[name] = value; }

private:
    std::wstring functionName;
    std::map<std::wstring, ZRReal> components;
};

class DXH_FunctionVariableComponent : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_FunctionVariableComponent(tqDocXmlParser* parser, std::shared_ptr<DXH_FunctionVariable> function)
        : tqDocXmlHandler(parser), function(std::move(function))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

private:
    std::shared_ptr<DXH_FunctionVariable> function;
};

// "page_settings": the paper, orientation and margins, each applied only
// when its attributes are numbers, to a copy of the document's page setup
// that replaces it at the end.
class DXH_PageSettings : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// The export items read since the last "applet_settings" or
// "html_settings" began, each with the name of the element it came from.
using ExportItemList = std::vector<std::pair<std::wstring, tqExportItem>>;

// "applet_input", "applet_output" and "html_outputs": one more export item.
class DXH_ExportItems : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_ExportItems(tqDocXmlParser* parser, std::shared_ptr<ExportItemList> items)
        : tqDocXmlHandler(parser), items(std::move(items))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

private:
    std::shared_ptr<ExportItemList> items;
};

// "applet_settings": new applet settings from the attributes and the items
// inside, replacing the document's.
class DXH_AppletSettings : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_AppletSettings(tqDocXmlParser* parser, std::shared_ptr<ExportItemList> items)
        : tqDocXmlHandler(parser), items(std::move(items))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::shared_ptr<ExportItemList> items;
    tqAppletSettings settings;
};

// "html_settings": new HTML settings, the header and footer decoded from
// base64 of UTF-8, each of the eight known formats on when its attribute is
// exactly "1".
class DXH_HtmlSettings : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_HtmlSettings(tqDocXmlParser* parser, std::shared_ptr<ExportItemList> items)
        : tqDocXmlHandler(parser), items(std::move(items))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::shared_ptr<ExportItemList> items;
    tqHtmlSettings settings;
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
