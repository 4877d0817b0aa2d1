#include "fileformat/DocXmlPropertyHandlers.h"

#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"

namespace
{
// The record a block starts from: the current item's own, or without a
// current item the reader's current record.
tqDisplayProperties WorkingRecord(const tqDocXmlParser& parser)
{
    if (const tqItemPtr item = parser.GetCurrentItem().lock())
        return item->GetDisplayProperties();
    return parser.GetCurrentProperties();
}

// The record becomes the reader's current one and the current item's.
void StoreRecord(tqDocXmlParser& parser, const tqDisplayProperties& properties)
{
    parser.SetCurrentProperties(properties);
    if (const tqItemPtr item = parser.GetCurrentItem().lock())
        item->SetDisplayProperties(properties);
}

// The number of an enumerated text among the texts, or -1.
int EnumeratedValue(const std::wstring& text, std::initializer_list<const std::wstring*> texts)
{
    int value = 0;
    for (const std::wstring* candidate : texts)
    {
        if (text == *candidate)
            return value;
        ++value;
    }
    return -1;
}
} // namespace

void DXH_PropertyBlock::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    tqDisplayProperties properties = WorkingRecord(*parser);
    Apply(properties, attributes);
    Store(properties);
}

void DXH_PropertyBlock::Store(const tqDisplayProperties& properties)
{
    StoreRecord(*parser, properties);
}

bool DXH_PropertyBlock::ReadInteger(tqXMLAttributeTable& attributes, const std::wstring& name, int& value)
{
    int32_t number = 0;
    if (!ParseDecimal(attributes[name], number))
        return false;
    value = number;
    return true;
}

bool DXH_PropertyBlock::ReadBool(tqXMLAttributeTable& attributes, const std::wstring& name, bool& value)
{
    const std::wstring& text = attributes[name];
    if (text.empty())
        return false;
    value = ParseBool(text);
    return true;
}

void DXH_FillProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const std::wstring& colour = attributes[DocXmlName::Color]; !colour.empty())
        properties.SetFillColour(ParseColour(colour));
    if (int style = 0; ReadInteger(attributes, DocXmlName::Style, style))
        properties.SetFillStyle(style);
}

void DXH_LineProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const std::wstring& colour = attributes[DocXmlName::Color]; !colour.empty())
        properties.SetLineColour(ParseColour(colour));
    if (int style = 0; ReadInteger(attributes, DocXmlName::Style, style))
    {
        if ((style >> 12) == 0)
            properties.SetLineStyle(style);
        else
        {
            properties.SetLineStyle(style & 0xfff);
            properties.SetLineWidth(style >> 12);
        }
    }
    if (int width = 0; ReadInteger(attributes, DocXmlName::Width, width))
        properties.SetLineWidth(width < 1 ? 1 : width);
}

void DXH_ArrowProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (int placement = 0; ReadInteger(attributes, DocXmlName::ArrowPlacement, placement))
        properties.SetArrowPlacement(placement);
    if (bool show = false; ReadBool(attributes, DocXmlName::ShowArrowheads, show))
        properties.SetShowArrowheads(show);
}

void DXH_PointProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const std::wstring& colour = attributes[DocXmlName::Color]; !colour.empty())
        properties.SetPointColour(ParseColour(colour));
    if (int size = 0; ReadInteger(attributes, DocXmlName::Size, size))
        properties.SetPointSize(size);
}

void DXH_TextProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const std::wstring& colour = attributes[DocXmlName::Color]; !colour.empty())
        properties.SetTextColour(ParseColour(colour));
    if (!attributes[DocXmlName::Size].empty())
        properties.SetTextFont(ParseFont(attributes, std::wstring()));
}

void DXH_VisibleProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (bool visible = false; ReadBool(attributes, DocXmlName::Visible, visible))
        properties.SetVisible(visible);
}

void DXH_MiscProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const int style = EnumeratedValue(attributes[DocXmlName::LineEqStyle],
                                          {&DocXmlName::Homogeneous, &DocXmlName::SlopeIntercept});
        style >= 0)
        properties.SetLineEquationStyle(style);
    bool flag = false;
    if (ReadBool(attributes, DocXmlName::Pinned, flag))
        properties.SetPinned(flag);
    if (ReadBool(attributes, DocXmlName::Permanent, flag))
        properties.SetPermanent(flag);
    if (ReadBool(attributes, DocXmlName::Smartboard, flag))
        properties.SetSmartboard(flag);
    if (ReadBool(attributes, DocXmlName::HideSymbol, flag))
        properties.SetHideSymbol(flag);
    int number = 0;
    if (ReadInteger(attributes, DocXmlName::AngleDegrees, number))
        properties.SetAngleDegrees(number);
    if (ReadInteger(attributes, DocXmlName::TicCount, number))
        properties.SetTicCount(number);
    if (ReadInteger(attributes, DocXmlName::AngleCongruenceStyle, number))
        properties.SetAngleCongruenceStyle(number);
    if (ReadInteger(attributes, DocXmlName::Transparency, number))
        properties.SetTransparency(number);
}

void DXH_EnvelopeProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (int transparency = 0; ReadInteger(attributes, DocXmlName::Transparency, transparency))
        properties.SetTransparency(transparency);
    if (bool hide = false; ReadBool(attributes, DocXmlName::HideDuringDrag, hide))
        properties.SetHideDuringDrag(hide);
}

void DXH_MathProperties::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    tqDisplayProperties properties = parser->GetCurrentProperties();
    Apply(properties, attributes);
    parser->SetCurrentProperties(properties);
}

void DXH_MathProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const int mode =
            EnumeratedValue(attributes[DocXmlName::AngleMode], {&DocXmlName::Radians, &DocXmlName::Degrees});
        mode >= 0)
        properties.SetAngleMode(mode);
    int number = 0;
    if (ReadInteger(attributes, DocXmlName::IvComplexity, number))
        properties.SetIvComplexity(number);
    if (ReadInteger(attributes, DocXmlName::DecimalDigits, number))
        properties.SetDecimalDigits(number);
}

void DXH_AxisProperties::Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes)
{
    if (const int units =
            EnumeratedValue(attributes[DocXmlName::Units], {&DocXmlName::Decimal, &DocXmlName::Degrees,
                                                            &DocXmlName::Radians, &DocXmlName::Radians3});
        units >= 0)
        properties.SetAxisUnits(units);
    int number = 0;
    if (ReadInteger(attributes, DocXmlName::Subdivisions, number))
        properties.SetAxisSubdivisions(number);
    if (ReadInteger(attributes, DocXmlName::Labels, number))
        properties.SetAxisLabels(number != 0);
}

std::wstring DXH_PlotProperties::LayerKey(int layer)
{
    return DocXmlName::PlotLayerProperties + L"_" + std::to_wstring(layer);
}

void DXH_PlotProperties::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    plot = tqDisplayProperties().GetPlotProperties(DC_PLOTS);
    plot->titleColour = ParseColour(attributes[DocXmlName::TitleColor]);
    plot->title = attributes[DocXmlName::Title];
    plot->titleFont = attributes[DocXmlName::TitleFontPrefix + DocXmlName::Size].empty()
                          ? wxFont()
                          : ParseFont(attributes, DocXmlName::TitleFontPrefix);
    plot->axesColour = ParseColour(attributes[DocXmlName::AxesColor]);
    plot->axesFontColour = ParseColour(attributes[DocXmlName::AxesFontColor]);
    plot->axesFont = ParseFont(attributes, std::wstring());
    int32_t number = 0;
    if (ParseDecimal(attributes[DocXmlName::AxesWidth], number))
        plot->axesLineWidth = number;
    if (ParseDecimal(attributes[DocXmlName::AxesStyle], number))
        plot->axesLineStyle = number;
    // Only this element's own layers count: values an earlier element left
    // under the layer keys are dropped.
    for (int layer = 0; layer < tqPlotProperties::LayerCount; ++layer)
        parser->ClearSubElementValues(LayerKey(layer));
}

void DXH_PlotProperties::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr)
        return;
    if (!plot)
        plot.emplace();
    for (int layer = 0; layer < tqPlotProperties::LayerCount; ++layer)
    {
        const std::wstring key = LayerKey(layer);
        if (parser->GetSubElementCount(key) != 3)
            continue;
        int32_t width = plot->GetLayerLineWidth(layer);
        int32_t style = plot->GetLayerLineStyle(layer);
        ParseDecimal(parser->GetSubElementValue(key, 1), width);
        ParseDecimal(parser->GetSubElementValue(key, 2), style);
        plot->SetLayer(layer, ParseColour(parser->GetSubElementValue(key, 0)), width, style);
    }
    // Inside an item the record goes to the item; inside "settings" to the
    // category's defaults.
    tqDisplayProperties properties = WorkingRecord(*parser);
    properties.SetPlotProperties(*plot);
    StoreRecord(*parser, properties);
}

void DXH_PlotLayerProperties::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    const int32_t layer = ParseInt(attributes[DocXmlName::Id]);
    if (layer < 0 || layer >= tqPlotProperties::LayerCount)
        return;
    const std::wstring key = DXH_PlotProperties::LayerKey(layer);
    parser->ClearSubElementValues(key);
    parser->AddSubElementValue(key, attributes[DocXmlName::LayerColor]);
    parser->AddSubElementValue(key, attributes[DocXmlName::LayerWidth]);
    parser->AddSubElementValue(key, attributes[DocXmlName::LayerStyle]);
}

void DXH_TableProperties::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    tqTableProperties table = tqDisplayProperties().GetTableProperties(DC_TABLE);
    table.titleColour = ParseColour(attributes[DocXmlName::TitleColor]);
    table.title = attributes[DocXmlName::Title];
    table.titleFont = attributes[DocXmlName::TitleFontPrefix + DocXmlName::Size].empty()
                          ? wxFont()
                          : ParseFont(attributes, DocXmlName::TitleFontPrefix);
    table.textColour = ParseColour(attributes[DocXmlName::TableFontColor]);
    table.textFont = ParseFont(attributes, std::wstring());
    int32_t number = 0;
    if (ParseDecimal(attributes[DocXmlName::HorzAlignment], number))
        table.horizontalAlignment = number;
    if (ParseDecimal(attributes[DocXmlName::VertAlignment], number))
        table.verticalAlignment = number;
    if (ParseDecimal(attributes[DocXmlName::ShowLabels], number))
        table.showLabels = number == 1;
    tqDisplayProperties properties = WorkingRecord(*parser);
    properties.SetTableProperties(table);
    StoreRecord(*parser, properties);
}
