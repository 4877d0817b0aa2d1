#include "document/properties/tqDisplayProperties.h"

#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/DefaultFonts.h"

#include <array>

namespace
{
wxFont DefaultTextFont()
{
    return DefaultSwissFont(10);
}

// The dash lengths, in pixels, of the styles drawn as user dashes. A pen
// keeps a pointer to its dashes, so they live as long as the program.
const wxDash dotDashes[] = {3, 3};
const wxDash longDashes[] = {18, 7};
const wxDash shortDashes[] = {10, 3};
const wxDash dotDashDashes[] = {10, 7, 3, 7};

// A held block of properties, or a fresh one where a record owns the block
// without ever having been given one (a record resolved for its category).
template <class T> T HeldOrFresh(const std::shared_ptr<const T>& held)
{
    return held ? *held : T();
}
} // namespace

template <class T, class Builtin>
T tqDisplayProperties::Effective(int bit, T tqDisplayProperties::*member, int category, Builtin builtin) const
{
    if (IsSet(PropertySelector(bit)))
        return this->*member;
    const tqDisplayProperties* entry = CategoryDefaultEntry(category);
    if (entry != nullptr && entry->IsSet(PropertySelector(bit)))
        return entry->*member;
    return builtin();
}

template <class T, class Value>
void tqDisplayProperties::Store(int bit, T tqDisplayProperties::*member, const Value& value)
{
    this->*member = value;
    mask |= PropertySelector(bit);
}

template <class Setter, class Value>
void tqDisplayProperties::SetOnDefaultEntry(Setter setter, const Value& value, int category)
{
    tqDisplayProperties* entry = MutableCategoryDefaultEntry(category);
    if (entry == nullptr)
        return;
    (entry->*setter)(value);
    RefreshCurrentAngleMode();
}

tqDisplayProperties::tqDisplayProperties(const tqDisplayProperties& source, int category)
{
    TakeDrawingValues(source, category);
    SetShowArrowheads(source.GetShowArrowheads(category));
    SetTicCount(source.GetTicCount(category));
    SetHideSymbol(source.GetHideSymbol(category));
    SetAngleCongruenceStyle(source.GetAngleCongruenceStyle(category));
    SetPlotProperties(source.GetPlotProperties(category));
    SetTableProperties(source.GetTableProperties(category));
    mask = ApplicableMask(category);
}

void tqDisplayProperties::TakeDrawingValues(const tqDisplayProperties& source, int category)
{
    SetFillColour(source.GetFillColour(category));
    SetFillStyle(source.GetFillStyle(category));
    SetLineColour(source.GetLineColour(category));
    SetLineStyle(source.GetLineStyle(category));
    SetLineWidth(source.GetLineWidth(category));
    SetArrowPlacement(source.GetArrowPlacement(category));
    SetArrowheadStyle(source.GetArrowheadStyle(category));
    SetPointColour(source.GetPointColour(category));
    SetPointSize(source.GetPointSize(category));
    SetTextColour(source.GetTextColour(category));
    SetTextFont(source.GetTextFont(category));
    SetVisible(source.GetVisible(category));
    SetAxisLabels(source.GetAxisLabels(category));
    SetAxisUnits(source.GetAxisUnits(category));
    SetAxisSubdivisions(source.GetAxisSubdivisions(category));
    SetAngleDegrees(source.GetAngleDegrees(category));
    SetAngleMode(source.GetAngleMode(category));
    SetLineEquationStyle(source.GetLineEquationStyle(category));
    SetPinned(source.GetPinned(category));
    SetIvComplexity(source.GetIvComplexity(category));
    SetDecimalDigits(source.GetDecimalDigits(category));
    SetHideDuringDrag(source.GetHideDuringDrag(category));
    SetSmartboard(source.GetSmartboard(category));
    SetTransparency(source.GetTransparency(category));
}

void tqDisplayProperties::Resolve(int category)
{
    TakeDrawingValues(*this, category);
    mask = ApplicableMask(category);
}

bool tqDisplayProperties::LineEquationStyleDiffers(const tqDisplayProperties& other) const
{
    return GetLineEquationStyle(DC_CALCULATION) != other.GetLineEquationStyle(DC_CALCULATION);
}

bool tqDisplayProperties::TransparencyDiffers(const tqDisplayProperties& other) const
{
    return GetTransparency(DC_TRACE) != other.GetTransparency(DC_TRACE);
}

wxPen tqDisplayProperties::GetLinePen(int category) const
{
    wxPen pen(GetLineColour(category), GetLineWidth(category));
    ApplyLineStyleToPen(pen, GetLineStyle(category));
    return pen;
}

wxBrush tqDisplayProperties::GetFillBrush(int category) const
{
    const wxColour fill = GetFillColour(category);
    const int alpha = TransparencyToAlpha(GetTransparency(category));
    return wxBrush(wxColour(fill.Red(), fill.Green(), fill.Blue(), static_cast<unsigned char>(alpha)),
                   static_cast<wxBrushStyle>(GetFillStyle(category)));
}

int tqDisplayProperties::TransparencyToAlpha(int transparency)
{
    return (100 - transparency) * 255 / 100;
}

int tqDisplayProperties::AlphaToTransparency(int alpha)
{
    return static_cast<int>(100.0 - alpha / 255.0 * 100.0);
}

void tqDisplayProperties::ApplyLineStyleToPen(wxPen& pen, int style)
{
    struct DashPattern
    {
        int style;
        int count;
        const wxDash* dashes;
    };
    static const std::array<DashPattern, 4> patterns = {{{wxPENSTYLE_DOT, 2, dotDashes},
                                                         {wxPENSTYLE_LONG_DASH, 2, longDashes},
                                                         {wxPENSTYLE_SHORT_DASH, 2, shortDashes},
                                                         {wxPENSTYLE_DOT_DASH, 4, dotDashDashes}}};
    for (const DashPattern& pattern : patterns)
    {
        if (pattern.style == style)
        {
            pen.SetStyle(wxPENSTYLE_USER_DASH);
            pen.SetDashes(pattern.count, pattern.dashes);
            return;
        }
    }
    pen.SetStyle(static_cast<wxPenStyle>(style));
}

wxString tqDisplayProperties::MaskToText(tqPropertyMask selector)
{
    static const char digits[] = "0123456789abcdef";
    wxString text;
    for (int group = 0; group < 10; ++group)
        text += digits[(selector >> (4 * group)) & 0xF];
    return text;
}

wxString tqDisplayProperties::PropertySelectorText(int category, tqPropertyMask selector)
{
    return wxString::Format("%02d.", category) + MaskToText(selector);
}

wxString tqDisplayProperties::PropertySelectorKey(int category, tqPropertyMask selector, const wxString& name)
{
    return PropertySelectorText(category, selector) + "." + name;
}

wxColour tqDisplayProperties::GetFillColour(int category) const
{
    return Effective(DP_FILL_COLOUR, &tqDisplayProperties::fillColour, category,
                     [] { return wxColour(255, 255, 255); });
}

int tqDisplayProperties::GetFillStyle(int category) const
{
    return Effective(DP_FILL_STYLE, &tqDisplayProperties::fillStyle, category, [] { return 100; });
}

wxColour tqDisplayProperties::GetLineColour(int category) const
{
    return Effective(DP_LINE_COLOUR, &tqDisplayProperties::lineColour, category,
                     [] { return wxColour(0, 0, 0); });
}

int tqDisplayProperties::GetLineStyle(int category) const
{
    return Effective(DP_LINE_STYLE, &tqDisplayProperties::lineStyle, category, [] { return 100; });
}

int tqDisplayProperties::GetLineWidth(int category) const
{
    return Effective(DP_LINE_WIDTH, &tqDisplayProperties::lineWidth, category, [] { return 1; });
}

int tqDisplayProperties::GetArrowPlacement(int category) const
{
    return Effective(DP_ARROW_PLACEMENT, &tqDisplayProperties::arrowPlacement, category, [] { return 0; });
}

int tqDisplayProperties::GetArrowheadStyle(int category) const
{
    return Effective(DP_ARROWHEAD_STYLE, &tqDisplayProperties::arrowheadStyle, category, [] { return 0; });
}

wxColour tqDisplayProperties::GetPointColour(int category) const
{
    return Effective(DP_POINT_COLOUR, &tqDisplayProperties::pointColour, category,
                     [] { return wxColour(0, 0, 0); });
}

int tqDisplayProperties::GetPointSize(int category) const
{
    return Effective(DP_POINT_SIZE, &tqDisplayProperties::pointSize, category, [] { return 1; });
}

wxColour tqDisplayProperties::GetTextColour(int category) const
{
    return Effective(DP_TEXT_COLOUR, &tqDisplayProperties::textColour, category,
                     [] { return wxColour(0, 0, 0); });
}

wxFont tqDisplayProperties::GetTextFont(int category) const
{
    return Effective(DP_TEXT_FONT, &tqDisplayProperties::textFont, category,
                     [] { return DefaultTextFont(); });
}

bool tqDisplayProperties::GetVisible(int category) const
{
    return Effective(DP_VISIBLE, &tqDisplayProperties::visible, category, [] { return true; });
}

int tqDisplayProperties::GetAxisSubdivisions(int category) const
{
    return Effective(DP_AXIS_SUBDIVISIONS, &tqDisplayProperties::axisSubdivisions, category,
                     [] { return 0; });
}

int tqDisplayProperties::GetAngleMode(int category) const
{
    return Effective(DP_ANGLE_MODE, &tqDisplayProperties::angleMode, category, [] { return 0; });
}

int tqDisplayProperties::GetLineEquationStyle(int category) const
{
    return Effective(DP_LINE_EQUATION_STYLE, &tqDisplayProperties::lineEquationStyle, category,
                     [] { return 1; });
}

bool tqDisplayProperties::GetPinned(int category) const
{
    return Effective(DP_PINNED, &tqDisplayProperties::pinned, category, [] { return false; });
}

int tqDisplayProperties::GetIvComplexity(int category) const
{
    return Effective(DP_IV_COMPLEXITY, &tqDisplayProperties::ivComplexity, category, [] { return 15; });
}

int tqDisplayProperties::GetDecimalDigits(int category) const
{
    return Effective(DP_DECIMAL_DIGITS, &tqDisplayProperties::decimalDigits, category, [] { return 8; });
}

int tqDisplayProperties::GetAngleDegrees(int category) const
{
    return Effective(DP_ANGLE_DEGREES, &tqDisplayProperties::angleDegrees, category, [] { return 0; });
}

int tqDisplayProperties::GetTransparency(int category) const
{
    return Effective(DP_TRANSPARENCY, &tqDisplayProperties::transparency, category, [] { return 0; });
}

bool tqDisplayProperties::GetHideDuringDrag(int category) const
{
    return Effective(DP_HIDE_DURING_DRAG, &tqDisplayProperties::hideDuringDrag, category,
                     [] { return false; });
}

bool tqDisplayProperties::GetPermanent(int category) const
{
    return Effective(DP_PERMANENT, &tqDisplayProperties::permanent, category, [] { return false; });
}

tqPlotProperties tqDisplayProperties::GetPlotProperties(int category) const
{
    return HeldOrFresh(Effective(DP_PLOT_PROPERTIES, &tqDisplayProperties::plotProperties, category,
                                 [] { return std::shared_ptr<const tqPlotProperties>(); }));
}

tqTableProperties tqDisplayProperties::GetTableProperties(int category) const
{
    return HeldOrFresh(Effective(DP_TABLE_PROPERTIES, &tqDisplayProperties::tableProperties, category,
                                 [] { return std::shared_ptr<const tqTableProperties>(); }));
}

bool tqDisplayProperties::GetSmartboard(int category) const
{
    return Effective(DP_SMARTBOARD, &tqDisplayProperties::smartboard, category, [] { return false; });
}

int tqDisplayProperties::GetTicCount(int category) const
{
    return Effective(DP_TIC_COUNT, &tqDisplayProperties::ticCount, category, [] { return 1; });
}

bool tqDisplayProperties::GetHideSymbol(int category) const
{
    return Effective(DP_HIDE_SYMBOL, &tqDisplayProperties::hideSymbol, category, [] { return true; });
}

bool tqDisplayProperties::GetShowArrowheads(int category) const
{
    return Effective(DP_SHOW_ARROWHEADS, &tqDisplayProperties::showArrowheads, category, [] { return true; });
}

int tqDisplayProperties::GetAngleCongruenceStyle(int category) const
{
    return Effective(DP_ANGLE_CONGRUENCE_STYLE, &tqDisplayProperties::angleCongruenceStyle, category,
                     [] { return 0; });
}

int tqDisplayProperties::GetAxisUnits(int category) const
{
    return Effective(DP_AXIS_UNITS, &tqDisplayProperties::axisUnits, category, [] { return 0; });
}

bool tqDisplayProperties::GetAxisLabels(int category) const
{
    return Effective(DP_AXIS_LABELS, &tqDisplayProperties::axisLabels, category, [] { return true; });
}

void tqDisplayProperties::SetFillColour(const wxColour& value)
{
    Store(DP_FILL_COLOUR, &tqDisplayProperties::fillColour, value);
}

void tqDisplayProperties::SetFillStyle(int value)
{
    Store(DP_FILL_STYLE, &tqDisplayProperties::fillStyle, value);
}

void tqDisplayProperties::SetLineColour(const wxColour& value)
{
    Store(DP_LINE_COLOUR, &tqDisplayProperties::lineColour, value);
}

void tqDisplayProperties::SetLineStyle(int value)
{
    Store(DP_LINE_STYLE, &tqDisplayProperties::lineStyle, value);
}

void tqDisplayProperties::SetLineWidth(int value)
{
    Store(DP_LINE_WIDTH, &tqDisplayProperties::lineWidth, value);
}

void tqDisplayProperties::SetArrowPlacement(int value)
{
    Store(DP_ARROW_PLACEMENT, &tqDisplayProperties::arrowPlacement, value);
}

void tqDisplayProperties::SetArrowheadStyle(int value)
{
    Store(DP_ARROWHEAD_STYLE, &tqDisplayProperties::arrowheadStyle, value);
}

void tqDisplayProperties::SetPointColour(const wxColour& value)
{
    Store(DP_POINT_COLOUR, &tqDisplayProperties::pointColour, value);
}

void tqDisplayProperties::SetPointSize(int value)
{
    Store(DP_POINT_SIZE, &tqDisplayProperties::pointSize, value);
}

void tqDisplayProperties::SetTextColour(const wxColour& value)
{
    Store(DP_TEXT_COLOUR, &tqDisplayProperties::textColour, value);
}

void tqDisplayProperties::SetTextFont(const wxFont& value)
{
    Store(DP_TEXT_FONT, &tqDisplayProperties::textFont, value);
}

void tqDisplayProperties::SetVisible(bool value)
{
    Store(DP_VISIBLE, &tqDisplayProperties::visible, value);
}

void tqDisplayProperties::SetAxisSubdivisions(int value)
{
    Store(DP_AXIS_SUBDIVISIONS, &tqDisplayProperties::axisSubdivisions, value);
}

void tqDisplayProperties::SetAngleMode(int value)
{
    Store(DP_ANGLE_MODE, &tqDisplayProperties::angleMode, value);
}

void tqDisplayProperties::SetLineEquationStyle(int value)
{
    Store(DP_LINE_EQUATION_STYLE, &tqDisplayProperties::lineEquationStyle, value);
}

void tqDisplayProperties::SetPinned(bool value)
{
    Store(DP_PINNED, &tqDisplayProperties::pinned, value);
}

void tqDisplayProperties::SetIvComplexity(int value)
{
    if (value >= 2 && value <= 100)
        Store(DP_IV_COMPLEXITY, &tqDisplayProperties::ivComplexity, value);
}

void tqDisplayProperties::SetDecimalDigits(int value)
{
    Store(DP_DECIMAL_DIGITS, &tqDisplayProperties::decimalDigits, value);
}

void tqDisplayProperties::SetAngleDegrees(int value)
{
    if (value >= -359 && value <= 359)
        Store(DP_ANGLE_DEGREES, &tqDisplayProperties::angleDegrees, value);
}

void tqDisplayProperties::SetTransparency(int value)
{
    if (value >= 0 && value <= 100)
        Store(DP_TRANSPARENCY, &tqDisplayProperties::transparency, value);
}

void tqDisplayProperties::SetHideDuringDrag(bool value)
{
    Store(DP_HIDE_DURING_DRAG, &tqDisplayProperties::hideDuringDrag, value);
}

void tqDisplayProperties::SetPermanent(bool value)
{
    Store(DP_PERMANENT, &tqDisplayProperties::permanent, value);
}

void tqDisplayProperties::SetPlotProperties(const tqPlotProperties& value)
{
    Store(DP_PLOT_PROPERTIES, &tqDisplayProperties::plotProperties, std::make_shared<const tqPlotProperties>(value));
}

void tqDisplayProperties::SetTableProperties(const tqTableProperties& value)
{
    Store(DP_TABLE_PROPERTIES, &tqDisplayProperties::tableProperties,
          std::make_shared<const tqTableProperties>(value));
}

void tqDisplayProperties::SetSmartboard(bool value)
{
    Store(DP_SMARTBOARD, &tqDisplayProperties::smartboard, value);
}

void tqDisplayProperties::SetTicCount(int value)
{
    Store(DP_TIC_COUNT, &tqDisplayProperties::ticCount, value);
}

void tqDisplayProperties::SetHideSymbol(bool value)
{
    Store(DP_HIDE_SYMBOL, &tqDisplayProperties::hideSymbol, value);
}

void tqDisplayProperties::SetShowArrowheads(bool value)
{
    Store(DP_SHOW_ARROWHEADS, &tqDisplayProperties::showArrowheads, value);
}

void tqDisplayProperties::SetAngleCongruenceStyle(int value)
{
    Store(DP_ANGLE_CONGRUENCE_STYLE, &tqDisplayProperties::angleCongruenceStyle, value);
}

void tqDisplayProperties::SetAxisUnits(int value)
{
    Store(DP_AXIS_UNITS, &tqDisplayProperties::axisUnits, value);
}

void tqDisplayProperties::SetAxisLabels(bool value)
{
    Store(DP_AXIS_LABELS, &tqDisplayProperties::axisLabels, value);
}

void tqDisplayProperties::SetFillColourDefault(const wxColour& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetFillColour, value, category);
}

void tqDisplayProperties::SetFillStyleDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetFillStyle, value, category);
}

void tqDisplayProperties::SetLineColourDefault(const wxColour& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetLineColour, value, category);
}

void tqDisplayProperties::SetLineStyleDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetLineStyle, value, category);
}

void tqDisplayProperties::SetLineWidthDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetLineWidth, value, category);
}

void tqDisplayProperties::SetArrowPlacementDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetArrowPlacement, value, category);
}

void tqDisplayProperties::SetArrowheadStyleDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetArrowheadStyle, value, category);
}

void tqDisplayProperties::SetPointColourDefault(const wxColour& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetPointColour, value, category);
}

void tqDisplayProperties::SetPointSizeDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetPointSize, value, category);
}

void tqDisplayProperties::SetTextColourDefault(const wxColour& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetTextColour, value, category);
}

void tqDisplayProperties::SetTextFontDefault(const wxFont& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetTextFont, value, category);
}

void tqDisplayProperties::SetVisibleDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetVisible, value, category);
}

void tqDisplayProperties::SetAxisSubdivisionsDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetAxisSubdivisions, value, category);
}

void tqDisplayProperties::SetAngleModeDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetAngleMode, value, category);
}

void tqDisplayProperties::SetLineEquationStyleDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetLineEquationStyle, value, category);
}

void tqDisplayProperties::SetPinnedDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetPinned, value, category);
}

void tqDisplayProperties::SetIvComplexityDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetIvComplexity, value, category);
}

void tqDisplayProperties::SetDecimalDigitsDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetDecimalDigits, value, category);
}

void tqDisplayProperties::SetAngleDegreesDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetAngleDegrees, value, category);
}

void tqDisplayProperties::SetTransparencyDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetTransparency, value, category);
}

void tqDisplayProperties::SetHideDuringDragDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetHideDuringDrag, value, category);
}

void tqDisplayProperties::SetPlotPropertiesDefault(const tqPlotProperties& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetPlotProperties, value, category);
}

void tqDisplayProperties::SetTablePropertiesDefault(const tqTableProperties& value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetTableProperties, value, category);
}

void tqDisplayProperties::SetSmartboardDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetSmartboard, value, category);
}

void tqDisplayProperties::SetTicCountDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetTicCount, value, category);
}

void tqDisplayProperties::SetHideSymbolDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetHideSymbol, value, category);
}

void tqDisplayProperties::SetShowArrowheadsDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetShowArrowheads, value, category);
}

void tqDisplayProperties::SetAngleCongruenceStyleDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetAngleCongruenceStyle, value, category);
}

void tqDisplayProperties::SetAxisUnitsDefault(int value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetAxisUnits, value, category);
}

void tqDisplayProperties::SetAxisLabelsDefault(bool value, int category)
{
    SetOnDefaultEntry(&tqDisplayProperties::SetAxisLabels, value, category);
}
