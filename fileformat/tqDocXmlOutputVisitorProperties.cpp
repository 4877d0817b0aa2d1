// The display-property blocks of the item writer: one element per group of
// related properties, one attribute per property that the record owns (or,
// under the force switch, that applies to the category).

#include "document/properties/CategoryDefaults.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"

namespace
{
const std::wstring* AxisUnitsText(int units)
{
    switch (units)
    {
    case 0:
        return &DocXmlName::Decimal;
    case 1:
        return &DocXmlName::Degrees;
    case 2:
        return &DocXmlName::Radians;
    case 3:
        return &DocXmlName::Radians3;
    default:
        return nullptr;
    }
}
} // namespace

bool tqDocXmlOutputVisitor::IsPropertyWritten(const tqDisplayProperties& properties, int category,
                                              tqPropertyMask mask)
{
    if (IsForceDisplayProperties())
        return (ApplicableMask(category) & mask) != 0;
    return properties.IsSet(mask);
}

void tqDocXmlOutputVisitor::WriteDisplayProperties(const tqDisplayProperties& properties, int category)
{
    if (!properties.HasAnyProperty() && !IsForceDisplayProperties())
        return;
    const auto written = [&](int bit)
    { return IsPropertyWritten(properties, category, PropertySelector(bit)); };
    const auto writeInteger = [&](int bit, const std::wstring& name, int value)
    {
        if (written(bit))
            stream.WriteLongAttribute(name, value);
    };
    const auto writeBool = [&](int bit, const std::wstring& name, bool value)
    { writeInteger(bit, name, value ? 1 : 0); };
    const auto writeColour = [&](int bit, const std::wstring& name, const wxColour& value)
    {
        if (written(bit))
            WriteColour(value, name);
    };
    const auto block = [&](tqPropertyMask mask, const std::wstring& name, const auto& attributes)
    {
        if (!IsPropertyWritten(properties, category, mask))
            return;
        stream.StartElement(name);
        attributes();
        stream.EndElement();
    };
    const tqDisplayProperties& p = properties;
    const int c = category;

    block(tqPropertyBlock::Fill, DocXmlName::FillProperties,
          [&]
          {
              writeColour(DP_FILL_COLOUR, DocXmlName::Color, p.GetFillColour(c));
              writeInteger(DP_FILL_STYLE, DocXmlName::Style, p.GetFillStyle(c));
          });
    block(tqPropertyBlock::Line, DocXmlName::LineProperties,
          [&]
          {
              writeColour(DP_LINE_COLOUR, DocXmlName::Color, p.GetLineColour(c));
              writeInteger(DP_LINE_STYLE, DocXmlName::Style, p.GetLineStyle(c));
              writeInteger(DP_LINE_WIDTH, DocXmlName::Width, p.GetLineWidth(c));
          });
    block(tqPropertyBlock::Arrow, DocXmlName::ArrowProperties,
          [&]
          {
              writeInteger(DP_ARROW_PLACEMENT, DocXmlName::ArrowPlacement, p.GetArrowPlacement(c));
              writeBool(DP_SHOW_ARROWHEADS, DocXmlName::ShowArrowheads, p.GetShowArrowheads(c));
          });
    block(tqPropertyBlock::Point, DocXmlName::PointProperties,
          [&]
          {
              writeColour(DP_POINT_COLOUR, DocXmlName::Color, p.GetPointColour(c));
              writeInteger(DP_POINT_SIZE, DocXmlName::Size, p.GetPointSize(c));
          });
    block(tqPropertyBlock::Text, DocXmlName::TextProperties,
          [&]
          {
              writeColour(DP_TEXT_COLOUR, DocXmlName::Color, p.GetTextColour(c));
              if (written(DP_TEXT_FONT))
                  WriteFont(p.GetTextFont(c), std::wstring());
          });
    block(tqPropertyBlock::Visible, DocXmlName::VisibleProperties,
          [&] { stream.WriteLongAttribute(DocXmlName::Visible, p.GetVisible(c) ? 1 : 0); });
    block(tqPropertyBlock::Misc, DocXmlName::MiscProperties,
          [&]
          {
              if (written(DP_LINE_EQUATION_STYLE))
              {
                  const int style = p.GetLineEquationStyle(c);
                  if (style == 0 || style == 1)
                      stream.WriteAttribute(DocXmlName::LineEqStyle, style == 0 ? DocXmlName::Homogeneous
                                                                                : DocXmlName::SlopeIntercept);
              }
              writeBool(DP_PINNED, DocXmlName::Pinned, p.GetPinned(c));
              writeBool(DP_PERMANENT, DocXmlName::Permanent, p.GetPermanent(c));
              writeInteger(DP_ANGLE_DEGREES, DocXmlName::AngleDegrees, p.GetAngleDegrees(c));
              writeInteger(DP_TRANSPARENCY, DocXmlName::Transparency, p.GetTransparency(c));
              writeBool(DP_SMARTBOARD, DocXmlName::Smartboard, p.GetSmartboard(c));
              writeInteger(DP_TIC_COUNT, DocXmlName::TicCount, p.GetTicCount(c));
              writeBool(DP_HIDE_SYMBOL, DocXmlName::HideSymbol, p.GetHideSymbol(c));
              writeInteger(DP_ANGLE_CONGRUENCE_STYLE, DocXmlName::AngleCongruenceStyle,
                           p.GetAngleCongruenceStyle(c));
          });
    block(tqPropertyBlock::Envelope, DocXmlName::EnvelopeProperties,
          [&]
          {
              writeInteger(DP_TRANSPARENCY, DocXmlName::Transparency, p.GetTransparency(c));
              writeBool(DP_HIDE_DURING_DRAG, DocXmlName::HideDuringDrag, p.GetHideDuringDrag(c));
          });
    block(tqPropertyBlock::Math, DocXmlName::MathProperties,
          [&]
          {
              if (written(DP_ANGLE_MODE))
              {
                  const int mode = p.GetAngleMode(c);
                  if (mode == 0 || mode == 1)
                      stream.WriteAttribute(DocXmlName::AngleMode,
                                            mode == 0 ? DocXmlName::Radians : DocXmlName::Degrees);
              }
              writeInteger(DP_IV_COMPLEXITY, DocXmlName::IvComplexity, p.GetIvComplexity(c));
              writeInteger(DP_DECIMAL_DIGITS, DocXmlName::DecimalDigits, p.GetDecimalDigits(c));
          });

    // The sub-records are written only when the record owns them.
    if (p.IsSet(tqPropertyBlock::Plot))
    {
        const tqPlotProperties plot = p.GetPlotProperties(c);
        stream.StartElement(DocXmlName::PlotProperties);
        WriteColour(plot.axesColour, DocXmlName::AxesColor);
        WriteColour(plot.axesFontColour, DocXmlName::AxesFontColor);
        stream.WriteLongAttribute(DocXmlName::AxesStyle, plot.axesLineStyle);
        stream.WriteLongAttribute(DocXmlName::AxesWidth, plot.axesLineWidth);
        stream.WriteAttribute(DocXmlName::Title, plot.title.ToStdWstring());
        WriteColour(plot.titleColour, DocXmlName::TitleColor);
        if (plot.titleFont.IsOk())
            WriteFont(plot.titleFont, DocXmlName::TitleFontPrefix);
        WriteFont(plot.axesFont, std::wstring());
        for (int layer = 0; layer < tqPlotProperties::LayerCount; ++layer)
        {
            stream.StartElement(DocXmlName::PlotLayerProperties);
            stream.WriteLongAttribute(DocXmlName::Id, layer);
            WriteColour(plot.GetLayerColour(layer), DocXmlName::LayerColor);
            stream.WriteLongAttribute(DocXmlName::LayerStyle, plot.GetLayerLineStyle(layer));
            stream.WriteLongAttribute(DocXmlName::LayerWidth, plot.GetLayerLineWidth(layer));
            stream.EndElement();
        }
        stream.EndElement();
    }
    if (p.IsSet(tqPropertyBlock::Table))
    {
        const tqTableProperties table = p.GetTableProperties(c);
        stream.StartElement(DocXmlName::TableProperties);
        WriteFont(table.textFont, std::wstring());
        WriteColour(table.textColour, DocXmlName::TableFontColor);
        stream.WriteLongAttribute(DocXmlName::ShowLabels, table.showLabels ? 1 : 0);
        stream.WriteLongAttribute(DocXmlName::HorzAlignment, table.horizontalAlignment);
        stream.WriteLongAttribute(DocXmlName::VertAlignment, table.verticalAlignment);
        stream.WriteAttribute(DocXmlName::Title, table.title.ToStdWstring());
        WriteColour(table.titleColour, DocXmlName::TitleColor);
        if (table.titleFont.IsOk())
            WriteFont(table.titleFont, DocXmlName::TitleFontPrefix);
        stream.EndElement();
    }
}

void tqDocXmlOutputVisitor::WriteAxisProperties(const tqDisplayProperties& properties, int category)
{
    if (!properties.HasAnyProperty() && !IsForceDisplayProperties())
        return;
    const bool units = IsPropertyWritten(properties, category, PropertySelector(DP_AXIS_UNITS));
    const bool subdivisions = IsPropertyWritten(properties, category, PropertySelector(DP_AXIS_SUBDIVISIONS));
    if (!units && !subdivisions)
        return;
    stream.StartElement(DocXmlName::AxisProperties);
    if (units)
        if (const std::wstring* text = AxisUnitsText(properties.GetAxisUnits(category)))
            stream.WriteAttribute(DocXmlName::Units, *text);
    if (subdivisions)
        stream.WriteLongAttribute(DocXmlName::Subdivisions, properties.GetAxisSubdivisions(category));
    if (IsPropertyWritten(properties, category, PropertySelector(DP_AXIS_LABELS)))
        stream.WriteLongAttribute(DocXmlName::Labels, properties.GetAxisLabels(category) ? 1 : 0);
    stream.EndElement();
}
