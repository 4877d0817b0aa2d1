#include "fileformat/DocXmlCommonHandlers.h"

#include "document/results/ReadHexExpression.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/layout/MUIObject.h"

void DXH_SymExpression::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    valueName = attributes[DocXmlName::Name];
    const std::wstring& evaluateText = attributes[DocXmlName::Evaluate];
    evaluate = evaluateText.empty() || ParseBool(evaluateText);
    int32_t byteCount = 0;
    length = ParseDecimal(attributes[DocXmlName::Length], byteCount) && byteCount > 0 ? byteCount : 0;
    if (!ParseUnsignedDecimal(attributes[DocXmlName::Crc], crc))
        crc = 0;
}

void DXH_SymExpression::EndElement(const std::wstring&, std::wstring text)
{
    if (parser == nullptr)
        return;
    SymExpression value;
    if (length != 0)
        // The blob's hexadecimal text: read only when its length and
        // checksum both match.
        ReadHexExpression(value, wxString(text), length, crc);
    else if (!MathMLToSymExpression(value, text, evaluate))
        value.Clear();
    parser->SetSymExpression(valueName, value);
}

void DXH_Annotation::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    layoutName = attributes[DocXmlName::Name];
    hasAngleMode = ParseDecimal(attributes[DocXmlName::AngleMode], angleMode);
}

void DXH_Annotation::EndElement(const std::wstring&, std::wstring text)
{
    if (parser == nullptr)
        return;
    RefCountPtr layout;
    if (!MathMLToMUIObject(layout, text))
        layout = NewEmptyMUIString();
    // Without a readable angle mode the annotation keeps none of its own
    // (not one an earlier annotation of its name left); the item then uses
    // the document's.
    parser->ForgetAnnotation(layoutName);
    parser->SetAnnotation(layoutName, layout);
    if (hasAngleMode)
        parser->SetAnnotationAngleMode(layoutName, angleMode);
}

void DXH_ResultSettings::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    tqResultDisplayOptions settings;
    for (const auto& [name, option] : ResultSettingsAttributes())
    {
        const std::wstring& text = attributes[*name];
        if (!text.empty())
            settings.Set(option, ParseBool(text));
    }
    parser->SetResultSettings(settings);
}

void DXH_Parent::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser != nullptr)
        parser->AddSubElementValue(DocXmlName::Parent, attributes[DocXmlName::Id]);
}

void DXH_Settings::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    category = ParseInt(attributes[DocXmlName::Index]);
    parser->RegisterItem(DocXmlName::Settings, tqItemPtr(), -1);
    tqDisplayProperties properties = parser->GetCurrentProperties();
    properties.ClearAll();
    parser->SetCurrentProperties(properties);
}

void DXH_Settings::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || category < 0 || category >= CategoryCount)
        return;
    parser->SetCategoryDefaults(static_cast<uint32_t>(category), parser->GetCurrentProperties());
}
