#include "fileformat/DocXmlDocumentHandlers.h"

#include "algebra/base/ZRList.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariable.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlValues.h"

#include <cwctype>
#include <iterator>
#include <memory>
#include <optional>
#include <wx/base64.h>

namespace
{
ZRReal RealOr(tqXMLAttributeTable& attributes, const wchar_t* name, ZRReal fallback)
{
    return ParseRealOr(attributes[name], fallback);
}

// Blanks are the characters up to 126 that the C library counts as space.
std::wstring Trimmed(const std::wstring& text)
{
    const auto blank = [](wchar_t c) { return c <= 126 && std::iswspace(static_cast<wint_t>(c)); };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

int32_t AnimationMode(const std::wstring& text)
{
    if (text == L"continuous")
        return 1;
    if (text == L"once_pingpong")
        return 2;
    if (text == L"continuous_pingpong")
        return 3;
    return 0;
}
} // namespace

DXH_Variables::DXH_Variables(tqDocXmlParser* parser) : tqDocXmlHandler(parser)
{
    // The reader is made before the reading begins: what the document holds
    // now is what a fragment must leave alone.
    if (tqDoc* document = parser->GetDocument())
    {
        for (const auto& [name, variable] : document->GetVariables().Variables())
            keptVariables.insert(name);
        for (const auto& [name, function] : document->GetFunctions().Functions())
            keptFunctions.insert(name);
    }
}

void DXH_Variables::StartElement(const std::wstring&, tqXMLAttributeTable&)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    auto& variables = document->GetVariables().Variables();
    for (auto entry = variables.begin(); entry != variables.end();)
        entry = keptVariables.count(entry->first) != 0 ? std::next(entry) : variables.erase(entry);
    auto& functions = document->GetFunctions().Functions();
    for (auto entry = functions.begin(); entry != functions.end();)
        entry = keptFunctions.count(entry->first) != 0 ? std::next(entry) : functions.erase(entry);
    if (document->ExistingEngine() != nullptr)
        document->GetVariables().SyncFromEngine();
}

void DXH_Variables::EndElement(const std::wstring&, std::wstring)
{
    // The engine is made when the document has none yet: variables read
    // into a figure without objects must reach it all the same.
    if (tqDoc* document = parser->GetDocument())
        document->ApplyVariablesAndFunctions();
}

void DXH_Variable::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    const std::wstring name = attributes[L"name"];
    if (document == nullptr || name.empty() || parser->IsEngineVariableName(name))
        return;
    int32_t locked = 0;
    if (!ParseDecimal(attributes[L"locked"], locked))
        locked = 0;
    const ZRReal value = RealOr(attributes, L"value", ZRReal(0));
    tqVariable variable(ZRName::FromText(name), SymScalar(value), locked != 0);
    variable.SetBounds(RealOr(attributes, L"min", ZRReal(0)), RealOr(attributes, L"max", ZRReal(1)));
    int32_t duration = variable.GetAnimationDuration();
    if (ParseDecimal(attributes[L"anim_dur"], duration))
        variable.SetAnimationDuration(duration);
    variable.SetAnimationMode(AnimationMode(attributes[L"anim_mode"]));
    document->GetVariables().Variables().insert_or_assign(name, variable);
}

namespace
{
// The scalar the text gave under the name; nothing when it gave none, or a
// value of another kind.
std::optional<SymScalar> ScalarRead(const tqDocXmlParser& parser, const std::wstring& name)
{
    const SymExpression expression = parser.GetSymExpression(name);
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return std::nullopt;
    return *static_cast<const SymScalar*>(object);
}

// The variable of the expression with the name; nothing when it has none.
std::optional<SymScalar> VariableNamed(const SymScalar& expression, const std::wstring& name)
{
    OrderedSymScalarList variables;
    expression.CollectVariables(variables);
    SymScalarListIterator entry(variables);
    for (void* element = entry.First(); element != nullptr; element = entry.Next())
    {
        const SymScalar& variable = *static_cast<const SymScalar*>(element);
        if (variable.Node() && variable.Node()->IsVariable() &&
            static_cast<const RVVariable&>(*variable.Node()).GetName().Text() == name)
            return variable;
    }
    return std::nullopt;
}
} // namespace

void DXH_FunctionVariable::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    // Only the element's own values count, never those an earlier element
    // left behind.
    components.clear();
    parser->ClearSymExpressions();
    functionName = attributes[L"Name"];
}

void DXH_FunctionVariable::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr || functionName.empty() || parser->IsEngineFunctionName(functionName))
        return;
    const std::optional<SymScalar> argument = ScalarRead(*parser, L"x0");
    const std::optional<SymScalar> read = ScalarRead(*parser, functionName);
    if (!argument || !read)
        return;
    SymScalar body = *read;
    for (const auto& [name, number] : components)
        if (const std::optional<SymScalar> symbol = VariableNamed(body, name))
            body = body.Substitute(*symbol, SymScalar(number), 0);
    if (!body.Node())
        return;
    const std::optional<SymScalar> named = VariableNamed(body, FunctionParameterName);
    const SymScalar parameter =
        named ? *named : SymScalar(ZRName::FromText(FunctionParameterName), ZRReal(0));
    const ZRName name = ZRName::FromText(functionName);
    const SymFunction function(
        new SymGenericFunction(name, SymFunction(new SymFunctionBody(body, parameter)), true));
    document->GetFunctions().Functions().insert_or_assign(
        functionName, tqFunctionVariable(name, function->Apply(*argument)));
}

void DXH_FunctionVariableComponent::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    const std::wstring name = attributes[L"name"];
    if (function != nullptr && !name.empty())
        function->AddComponent(name, RealOr(attributes, L"value", ZRReal(0)));
}

void DXH_PageSettings::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    wxPageSetupDialogDataEx page = document->GetPageSetup();
    int32_t paperId = 0;
    const bool hasPaperId = ParseDecimal(attributes[L"paper_id"], paperId);
    // Only the toolkit's own paper codes are taken.
    if (hasPaperId && paperId > wxPAPER_NONE && paperId <= wxPAPER_A1)
        page.SetPaperId(static_cast<wxPaperSize>(paperId));
    int32_t first = 0;
    int32_t second = 0;
    if (ParseDecimal(attributes[L"margin_left"], first) && ParseDecimal(attributes[L"margin_top"], second))
        page.SetMarginTopLeft(wxPoint(first, second));
    if (ParseDecimal(attributes[L"margin_right"], first) &&
        ParseDecimal(attributes[L"margin_bottom"], second))
        page.SetMarginBottomRight(wxPoint(first, second));
    ZRReal near(0);
    ZRReal far(0);
    if (ParseRealText(attributes[L"margin_left_inches"], near) &&
        ParseRealText(attributes[L"margin_top_inches"], far))
        page.SetMarginTopLeftInches(near.Value(), far.Value());
    if (ParseRealText(attributes[L"margin_right_inches"], near) &&
        ParseRealText(attributes[L"margin_bottom_inches"], far))
        page.SetMarginBottomRightInches(near.Value(), far.Value());
    int32_t orientation = 0;
    if (ParseDecimal(attributes[L"paper_orientation"], orientation) &&
        (orientation == wxPORTRAIT || orientation == wxLANDSCAPE))
    {
        wxPrintData print = page.GetPrintData();
        print.SetOrientation(static_cast<wxPrintOrientation>(orientation));
        page.SetPrintData(print);
    }
    if (ParseDecimal(attributes[L"paper_width"], first) &&
        ParseDecimal(attributes[L"paper_height"], second) && first > 0 && second > 0)
    {
        if (hasPaperId && paperId == 0)
            page.SetPaperId(wxPAPER_NONE);
        const wxSize size(first, second);
        if (size != page.GetPaperSize())
        {
            page.GetPrintData().SetPaperSize(size);
            page.SetPaperSize(size);
        }
    }
    document->Modify(true);
    document->GetPageSetup() = page;
}

void DXH_ExportItems::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    const std::wstring shown = attributes[L"shown"];
    items->emplace_back(name, tqExportItem(attributes[L"name"], attributes[L"label"],
                                           ParseDecimalOr(attributes[L"ui_type"], 0), shown != L"0"));
}

namespace
{
uint32_t SizeOr350(const std::wstring& text)
{
    uint32_t value = 350;
    return ParseUnsignedDecimal(text, value) ? value : 350;
}

// The text of base64 of UTF-8; empty when it is not one.
wxString FromBase64OfUtf8(const std::wstring& text)
{
    size_t failedAt = 0;
    const wxMemoryBuffer bytes = wxBase64Decode(wxString(text), wxBase64DecodeMode_Strict, &failedAt);
    if (bytes.GetDataLen() == 0)
        return wxString();
    return wxString::FromUTF8(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}
} // namespace

void DXH_AppletSettings::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    items->clear();
    settings = tqAppletSettings();
    settings.name = attributes[L"applet_name"];
    settings.path = wxFileName(attributes[L"path"]);
    settings.title = attributes[L"title"];
    settings.header = attributes[L"header"];
    settings.footer = attributes[L"footer"];
    settings.autoScale = attributes[L"auto_scale"] != L"0";
    settings.width = SizeOr350(attributes[L"width"]);
    settings.height = SizeOr350(attributes[L"height"]);
}

void DXH_AppletSettings::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    for (const auto& [element, item] : *items)
    {
        if (element == L"applet_input")
            settings.inputs[item.name] = item;
        else if (element == L"applet_output")
            settings.outputs[item.name] = item;
    }
    document->GetAppletSettings() = settings;
}

void DXH_HtmlSettings::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    items->clear();
    settings = tqHtmlSettings();
    settings.path = wxFileName(attributes[L"path"]);
    settings.title = attributes[L"title"];
    settings.header = FromBase64OfUtf8(attributes[L"header"]);
    settings.footer = FromBase64OfUtf8(attributes[L"footer"]);
    for (const wxString& format : GetHtmlOutputForms())
        settings.formats[format] = attributes[format.ToStdWstring()] == L"1";
}

void DXH_HtmlSettings::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    for (const auto& [element, item] : *items)
        settings.outputs[item.name] = item;
    document->GetHtmlSettings() = settings;
}

void DXH_DocumentHeader::EndElement(const std::wstring&, std::wstring text)
{
    if (tqDoc* document = parser->GetDocument())
        document->SetHeaderText(Trimmed(text));
}

void DXH_DocumentFooter::EndElement(const std::wstring&, std::wstring text)
{
    if (tqDoc* document = parser->GetDocument())
        document->SetFooterText(Trimmed(text));
}

void RegisterDocumentHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(L"variables", std::make_shared<DXH_Variables>(&parser));
    parser.RegisterHandler(L"variable", std::make_shared<DXH_Variable>(&parser));
    const auto function = std::make_shared<DXH_FunctionVariable>(&parser);
    parser.RegisterHandler(L"function_variable", function);
    parser.RegisterHandler(L"function_variable_component",
                           std::make_shared<DXH_FunctionVariableComponent>(&parser, function));
    parser.RegisterHandler(L"page_settings", std::make_shared<DXH_PageSettings>(&parser));
    const auto items = std::make_shared<ExportItemList>();
    const auto itemHandler = std::make_shared<DXH_ExportItems>(&parser, items);
    for (const wchar_t* element : {L"applet_input", L"applet_output", L"html_outputs"})
        parser.RegisterHandler(element, itemHandler);
    parser.RegisterHandler(L"applet_settings", std::make_shared<DXH_AppletSettings>(&parser, items));
    parser.RegisterHandler(L"html_settings", std::make_shared<DXH_HtmlSettings>(&parser, items));
    parser.RegisterHandler(L"document_header", std::make_shared<DXH_DocumentHeader>(&parser));
    parser.RegisterHandler(L"document_footer", std::make_shared<DXH_DocumentFooter>(&parser));
}
