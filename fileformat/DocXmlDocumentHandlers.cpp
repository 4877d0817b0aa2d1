#include "fileformat/DocXmlDocumentHandlers.h"

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/variables/tqVariable.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlValues.h"

#include <cwctype>
#include <iterator>
#include <memory>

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
    tqDoc* document = parser->GetDocument();
    if (document != nullptr && document->ExistingEngine() != nullptr)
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
    parser.RegisterHandler(L"document_header", std::make_shared<DXH_DocumentHeader>(&parser));
    parser.RegisterHandler(L"document_footer", std::make_shared<DXH_DocumentFooter>(&parser));
}
