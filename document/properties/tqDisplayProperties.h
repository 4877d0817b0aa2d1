#pragma once

#include "document/properties/tqPlotProperties.h"
#include "document/properties/tqTableProperties.h"

#include <cstdint>
#include <memory>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/string.h>

// A set of display properties: bits 0 to 30 name the properties of a
// display record, bits 31 to 39 the result-display options that the
// properties dialog edits beside a record. Only the low 40 bits are used.
using tqPropertyMask = uint64_t;

// The bit of each property in a tqPropertyMask.
enum tqDisplayPropertyBit
{
    DP_FILL_COLOUR = 0,
    DP_FILL_STYLE = 1,
    DP_LINE_COLOUR = 2,
    DP_LINE_STYLE = 3,
    DP_LINE_WIDTH = 4,
    DP_ARROW_PLACEMENT = 5,
    DP_ARROWHEAD_STYLE = 6,
    DP_POINT_COLOUR = 7,
    DP_POINT_SIZE = 8,
    DP_TEXT_COLOUR = 9,
    DP_TEXT_FONT = 10,
    DP_VISIBLE = 11,
    DP_AXIS_SUBDIVISIONS = 12,
    DP_ANGLE_MODE = 13,
    DP_LINE_EQUATION_STYLE = 14,
    DP_PINNED = 15,
    DP_IV_COMPLEXITY = 16,
    DP_DECIMAL_DIGITS = 17,
    DP_ANGLE_DEGREES = 18,
    DP_TRANSPARENCY = 19,
    DP_HIDE_DURING_DRAG = 20,
    DP_PERMANENT = 21,
    DP_PLOT_PROPERTIES = 22,
    DP_TABLE_PROPERTIES = 23,
    DP_SMARTBOARD = 24,
    DP_TIC_COUNT = 25,
    DP_HIDE_SYMBOL = 26,
    DP_SHOW_ARROWHEADS = 27,
    DP_ANGLE_CONGRUENCE_STYLE = 28,
    DP_AXIS_UNITS = 29,
    DP_AXIS_LABELS = 30,
    // Selectors of the result-display options ("Use Assumptions" to "Show
    // System Variables"); no member of the record stands behind them.
    DP_RESULT_USE_ASSUMPTIONS = 31,
    DP_RESULT_USE_INTERMEDIATE_VARIABLES = 32,
    DP_RESULT_SHOW_INTERMEDIATE_VARIABLES = 33,
    DP_RESULT_SHOW_NAME = 34,
    DP_RESULT_SHOW_ON_DIAGRAM = 35,
    DP_RESULT_SHOW_IN_OUTPUT_WINDOW = 36,
    DP_RESULT_TOO_BIG_FOR_DIAGRAM = 37,
    DP_RESULT_MAX_SIZE_ON_DIAGRAM = 38,
    DP_RESULT_SHOW_SYSTEM_VARIABLES = 39,
};

// The selector of one property: a set holding only its bit.
constexpr tqPropertyMask PropertySelector(int bit)
{
    return tqPropertyMask{1} << bit;
}

// Every bit a set can hold.
constexpr tqPropertyMask AllPropertyBits = (tqPropertyMask{1} << 40) - 1;

// The groups of properties that the record's users and the document format
// handle together.
namespace tqPropertyBlock
{
constexpr tqPropertyMask Fill =
    PropertySelector(DP_FILL_COLOUR) | PropertySelector(DP_FILL_STYLE) | PropertySelector(DP_TRANSPARENCY);
constexpr tqPropertyMask Line =
    PropertySelector(DP_LINE_COLOUR) | PropertySelector(DP_LINE_STYLE) | PropertySelector(DP_LINE_WIDTH);
constexpr tqPropertyMask SegmentArrowheads =
    PropertySelector(DP_ARROW_PLACEMENT) | PropertySelector(DP_ARROWHEAD_STYLE);
constexpr tqPropertyMask Arrow = SegmentArrowheads | PropertySelector(DP_SHOW_ARROWHEADS);
constexpr tqPropertyMask Point = PropertySelector(DP_POINT_COLOUR) | PropertySelector(DP_POINT_SIZE);
constexpr tqPropertyMask Text = PropertySelector(DP_TEXT_COLOUR) | PropertySelector(DP_TEXT_FONT);
constexpr tqPropertyMask Visible = PropertySelector(DP_VISIBLE);
constexpr tqPropertyMask Math = PropertySelector(DP_ANGLE_MODE) | PropertySelector(DP_IV_COMPLEXITY) |
                                PropertySelector(DP_DECIMAL_DIGITS);
constexpr tqPropertyMask Misc = PropertySelector(DP_LINE_EQUATION_STYLE) | PropertySelector(DP_PINNED) |
                                PropertySelector(DP_ANGLE_DEGREES) | PropertySelector(DP_TRANSPARENCY) |
                                PropertySelector(DP_PERMANENT) | PropertySelector(DP_SMARTBOARD) |
                                PropertySelector(DP_TIC_COUNT) | PropertySelector(DP_HIDE_SYMBOL) |
                                PropertySelector(DP_ANGLE_CONGRUENCE_STYLE);
constexpr tqPropertyMask Envelope = PropertySelector(DP_TRANSPARENCY) | PropertySelector(DP_HIDE_DURING_DRAG);
constexpr tqPropertyMask Axis = PropertySelector(DP_AXIS_SUBDIVISIONS) | PropertySelector(DP_AXIS_UNITS) |
                                PropertySelector(DP_AXIS_LABELS);
constexpr tqPropertyMask Plot = PropertySelector(DP_PLOT_PROPERTIES);
constexpr tqPropertyMask Table = PropertySelector(DP_TABLE_PROPERTIES);
} // namespace tqPropertyBlock

// How an item is drawn and how its values are shown. A record owns only the
// properties whose bits are set; a getter of any other property answers the
// entry of the given category in the default table, and without one a fixed
// built-in value. The same record type serves as those category entries.
class tqDisplayProperties
{
public:
    // Owns no property.
    tqDisplayProperties() = default;
    // Every property but permanent at its effective value for the category
    // in the source, owning exactly the category's applicable properties.
    tqDisplayProperties(const tqDisplayProperties& source, int category);
    tqDisplayProperties(const tqDisplayProperties&) = default;
    tqDisplayProperties& operator=(const tqDisplayProperties&) = default;

    // The set.
    bool IsSet(tqPropertyMask selector) const { return (mask & selector) != 0; }
    bool HasAnyProperty() const { return mask != 0; }
    tqPropertyMask GetMask() const { return mask; }
    void ClearAll() { mask = 0; }
    void Clear(tqPropertyMask selector) { mask &= ~selector; }

    // Effective values for a category (0 to 34): own, else the category's
    // entry, else built in.
    wxColour GetFillColour(int category) const;
    int GetFillStyle(int category) const;
    wxColour GetLineColour(int category) const;
    int GetLineStyle(int category) const;
    int GetLineWidth(int category) const;
    int GetArrowPlacement(int category) const;
    int GetArrowheadStyle(int category) const;
    wxColour GetPointColour(int category) const;
    int GetPointSize(int category) const;
    wxColour GetTextColour(int category) const;
    wxFont GetTextFont(int category) const;
    bool GetVisible(int category) const;
    int GetAxisSubdivisions(int category) const;
    int GetAngleMode(int category) const;
    int GetLineEquationStyle(int category) const;
    bool GetPinned(int category) const;
    int GetIvComplexity(int category) const;
    int GetDecimalDigits(int category) const;
    int GetAngleDegrees(int category) const;
    int GetTransparency(int category) const;
    bool GetHideDuringDrag(int category) const;
    bool GetPermanent(int category) const;
    tqPlotProperties GetPlotProperties(int category) const;
    tqTableProperties GetTableProperties(int category) const;
    bool GetSmartboard(int category) const;
    int GetTicCount(int category) const;
    bool GetHideSymbol(int category) const;
    bool GetShowArrowheads(int category) const;
    int GetAngleCongruenceStyle(int category) const;
    int GetAxisUnits(int category) const;
    bool GetAxisLabels(int category) const;

    // Each stores the value and owns the property; the complexity (2 to
    // 100), the picture angle (-359 to 359) and the transparency (0 to 100)
    // ignore values out of range.
    void SetFillColour(const wxColour& value);
    void SetFillStyle(int value);
    void SetLineColour(const wxColour& value);
    void SetLineStyle(int value);
    void SetLineWidth(int value);
    void SetArrowPlacement(int value);
    void SetArrowheadStyle(int value);
    void SetPointColour(const wxColour& value);
    void SetPointSize(int value);
    void SetTextColour(const wxColour& value);
    void SetTextFont(const wxFont& value);
    void SetVisible(bool value);
    void SetAxisSubdivisions(int value);
    void SetAngleMode(int value);
    void SetLineEquationStyle(int value);
    void SetPinned(bool value);
    void SetIvComplexity(int value);
    void SetDecimalDigits(int value);
    void SetAngleDegrees(int value);
    void SetTransparency(int value);
    void SetHideDuringDrag(bool value);
    void SetPermanent(bool value);
    void SetPlotProperties(const tqPlotProperties& value);
    void SetTableProperties(const tqTableProperties& value);
    void SetSmartboard(bool value);
    void SetTicCount(int value);
    void SetHideSymbol(bool value);
    void SetShowArrowheads(bool value);
    void SetAngleCongruenceStyle(int value);
    void SetAxisUnits(int value);
    void SetAxisLabels(bool value);

    // The same setters applied to a category's entry of the default table;
    // they do nothing while the table does not exist.
    static void SetFillColourDefault(const wxColour& value, int category);
    static void SetFillStyleDefault(int value, int category);
    static void SetLineColourDefault(const wxColour& value, int category);
    static void SetLineStyleDefault(int value, int category);
    static void SetLineWidthDefault(int value, int category);
    static void SetArrowPlacementDefault(int value, int category);
    static void SetArrowheadStyleDefault(int value, int category);
    static void SetPointColourDefault(const wxColour& value, int category);
    static void SetPointSizeDefault(int value, int category);
    static void SetTextColourDefault(const wxColour& value, int category);
    static void SetTextFontDefault(const wxFont& value, int category);
    static void SetVisibleDefault(bool value, int category);
    static void SetAxisSubdivisionsDefault(int value, int category);
    static void SetAngleModeDefault(int value, int category);
    static void SetLineEquationStyleDefault(int value, int category);
    static void SetPinnedDefault(bool value, int category);
    static void SetIvComplexityDefault(int value, int category);
    static void SetDecimalDigitsDefault(int value, int category);
    static void SetAngleDegreesDefault(int value, int category);
    static void SetTransparencyDefault(int value, int category);
    static void SetHideDuringDragDefault(bool value, int category);
    static void SetPlotPropertiesDefault(const tqPlotProperties& value, int category);
    static void SetTablePropertiesDefault(const tqTableProperties& value, int category);
    static void SetSmartboardDefault(bool value, int category);
    static void SetTicCountDefault(int value, int category);
    static void SetHideSymbolDefault(bool value, int category);
    static void SetShowArrowheadsDefault(bool value, int category);
    static void SetAngleCongruenceStyleDefault(int value, int category);
    static void SetAxisUnitsDefault(int value, int category);
    static void SetAxisLabelsDefault(bool value, int category);

    // Drawing objects from the effective values.
    wxPen GetLinePen(int category) const;
    wxBrush GetFillBrush(int category) const;
    // Transparency in percent to alpha and back: (100 - t) * 255 / 100.
    static int TransparencyToAlpha(int transparency);
    static int AlphaToTransparency(int alpha);
    // Styles 101 to 104 become the program's own dash patterns; every
    // other style is set on the pen as it is.
    static void ApplyLineStyleToPen(wxPen& pen, int style);

    // Replaces the properties an item draws with by their effective values
    // for the category, then owns exactly the category's applicable ones.
    void Resolve(int category);
    // Whether the effective line equation styles (category 4) or the
    // effective transparencies (category 21) of the two records differ.
    bool LineEquationStyleDiffers(const tqDisplayProperties& other) const;
    bool TransparencyDiffers(const tqDisplayProperties& other) const;

    // The set as ten hex digits, bits 0 to 3 first, each digit read with
    // its lowest bit worth 1: only bit 0 gives "1000000000".
    static wxString MaskToText(tqPropertyMask selector);
    // "%02d" of the category, a dot and MaskToText: "17.0000000800".
    static wxString PropertySelectorText(int category, tqPropertyMask selector);
    // PropertySelectorText, a dot and the name.
    static wxString PropertySelectorKey(int category, tqPropertyMask selector, const wxString& name);

private:
    template <class T, class Builtin>
    T Effective(int bit, T tqDisplayProperties::*member, int category, Builtin builtin) const;
    template <class T, class Value> void Store(int bit, T tqDisplayProperties::*member, const Value& value);
    template <class Setter, class Value>
    static void SetOnDefaultEntry(Setter setter, const Value& value, int category);
    // Takes the source's effective values for the category of the
    // properties that Resolve replaces.
    void TakeDrawingValues(const tqDisplayProperties& source, int category);
    friend void SetAsCategoryDefault(const tqDisplayProperties& record, int category);

    // Members not yet set hold value-initialised scalars, so a copy of a
    // fresh record never reads an indeterminate value.
    wxColour fillColour;
    int fillStyle{};
    wxColour lineColour;
    int lineStyle{};
    int lineWidth{};
    int arrowPlacement{};
    int arrowheadStyle{};
    wxColour pointColour;
    int pointSize{};
    wxColour textColour;
    wxFont textFont;
    bool visible{};
    int axisSubdivisions{};
    int angleMode{};
    int lineEquationStyle{};
    bool pinned{};
    int ivComplexity{};
    int decimalDigits{};
    int angleDegrees{};
    int transparency{};
    bool hideDuringDrag{};
    bool permanent{};
    // The plot and table properties, which few items own, are made only when
    // set and are shared between copies, which never change them: every item
    // is made with its record and copies it often.
    std::shared_ptr<const tqPlotProperties> plotProperties;
    std::shared_ptr<const tqTableProperties> tableProperties;
    bool smartboard{};
    int ticCount{};
    bool hideSymbol{};
    bool showArrowheads{};
    int angleCongruenceStyle{};
    int axisUnits{};
    bool axisLabels{};
    tqPropertyMask mask = 0;
};
