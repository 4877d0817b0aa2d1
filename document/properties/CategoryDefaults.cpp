#include "document/properties/CategoryDefaults.h"

#include "document/properties/AngleMode.h"
#include "document/properties/ConfigValues.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <variant>
#include <wx/config.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>

namespace
{
using DefaultTable = std::array<tqDisplayProperties, CategoryCount>;

// Created at start-up and freed at exit, on the GUI thread.
std::unique_ptr<DefaultTable> defaultTable;

constexpr tqPropertyMask Bits(std::initializer_list<int> bits)
{
    tqPropertyMask mask = 0;
    for (int bit : bits)
        mask |= PropertySelector(bit);
    return mask;
}

const wxColour black(0, 0, 0);
const wxColour lightGrey(192, 192, 192);

// The values every entry starts from, each set so that the entry owns it.
void SetStartValues(tqDisplayProperties& entry)
{
    entry.SetLineColour(black);
    entry.SetLineStyle(wxPENSTYLE_SOLID);
    entry.SetLineWidth(1);
    entry.SetFillColour(lightGrey);
    entry.SetFillStyle(wxBRUSHSTYLE_SOLID);
    entry.SetPointColour(black);
    entry.SetPointSize(1);
    entry.SetTextColour(black);
    entry.SetTextFont(
        wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    entry.SetVisible(true);
    entry.SetAxisSubdivisions(0);
    entry.SetAxisLabels(true);
    entry.SetAxisUnits(0);
    entry.SetAngleMode(0);
    entry.SetLineEquationStyle(0);
    entry.SetPinned(false);
    entry.SetIvComplexity(15);
    entry.SetDecimalDigits(8);
    entry.SetAngleDegrees(0);
    entry.SetTransparency(0);
    entry.SetHideDuringDrag(false);
    entry.SetSmartboard(false);
    entry.SetPlotProperties(tqPlotProperties());
    entry.SetTableProperties(tqTableProperties());
    entry.SetArrowPlacement(0);
    entry.SetArrowheadStyle(0);
    entry.SetTicCount(0);
    entry.SetHideSymbol(false);
    entry.SetShowArrowheads(false);
    entry.SetAngleCongruenceStyle(0);
}

// A highlight: fill and line in one colour, 2 wide, 40 % transparent.
void SetHighlight(tqDisplayProperties& entry, const wxColour& colour)
{
    entry.SetFillColour(colour);
    entry.SetLineColour(colour);
    entry.SetLineWidth(2);
    entry.SetTransparency(40);
}

// Where the start values differ by category. Colours that would be too
// faint on a screen of fewer than 16 bits per pixel have a plainer twin.
void SetCategoryValues(DefaultTable& table, bool fewColours)
{
    auto pick = [fewColours](const wxColour& rich, const wxColour& plain)
    { return fewColours ? plain : rich; };
    const wxColour blue(0, 0, 255);
    const wxColour green(0, 255, 0);
    const wxColour purple(180, 142, 196);

    table[DC_POINT].SetPointColour(blue);
    table[DC_POINT].SetPointSize(3);
    table[DC_LINE].SetLineWidth(2);
    table[DC_POLYGON].SetFillStyle(wxBRUSHSTYLE_CROSSDIAG_HATCH);
    table[DC_POLYGON].SetTransparency(40);

    tqDisplayProperties& constrain = table[DC_CONSTRAIN];
    constrain.SetLineColour(pick(wxColour(130, 130, 255), blue));
    constrain.SetTextColour(pick(wxColour(130, 130, 255), blue));
    constrain.SetShowArrowheads(true);
    constrain.SetFillStyle(wxBRUSHSTYLE_CROSSDIAG_HATCH);
    constrain.SetTransparency(40);

    tqDisplayProperties& calculation = table[DC_CALCULATION];
    calculation.SetLineColour(pick(wxColour(140, 140, 140), black));
    calculation.SetTextColour(black);
    calculation.SetShowArrowheads(true);

    SetHighlight(table[DC_SELECTION], wxColour(255, 255, 128));
    table[DC_MAJOR_GRID].SetLineColour(lightGrey);
    table[DC_MAJOR_GRID].SetVisible(false);
    table[DC_MINOR_GRID].SetLineColour(lightGrey);
    table[DC_MINOR_GRID].SetLineStyle(wxPENSTYLE_DOT);
    table[DC_MINOR_GRID].SetAxisSubdivisions(999);
    table[DC_AXES].SetVisible(false);
    table[DC_PAGE_BOUNDARY].SetLineStyle(wxPENSTYLE_DOT);
    table[DC_PAGE_BOUNDARY].SetVisible(false);
    SetHighlight(table[DC_ERROR_HIGHLIGHT], pick(wxColour(255, 120, 96), wxColour(255, 0, 0)));
    SetHighlight(table[DC_FOUND_HIGHLIGHT], wxColour(69, 235, 99));
    SetHighlight(table[DC_SEARCH_HIGHLIGHT], wxColour(255, 252, 0));
    SetHighlight(table[DC_SECONDARY_SELECTION], pick(wxColour(176, 255, 176), green));
    table[DC_TRACE].SetTransparency(40);
    table[DC_PICTURE].SetPinned(true);
    table[23].SetTextColour(purple);

    tqDisplayProperties& systemVariables = table[DC_SYSTEM_VARIABLES];
    systemVariables.SetLineColour(pick(wxColour(192, 165, 207), green));
    systemVariables.SetLineStyle(wxPENSTYLE_DOT);
    systemVariables.SetTextColour(purple);

    table[DC_ANNOTATION].SetShowArrowheads(true);
    for (int category : {DC_ELLIPSE, DC_CIRCLE})
    {
        table[category].SetLineWidth(2);
        table[category].SetFillStyle(wxBRUSHSTYLE_TRANSPARENT);
        table[category].SetTransparency(40);
    }
    for (int category : {DC_PARABOLA, DC_HYPERBOLA, DC_VECTOR})
        table[category].SetLineWidth(2);

    tqDisplayProperties& mechanicsInput = table[DC_MECHANICS_INPUT];
    const wxColour violet(128, 0, 255);
    mechanicsInput.SetLineColour(violet);
    mechanicsInput.SetTextColour(violet);
    mechanicsInput.SetFillColour(violet);
    mechanicsInput.SetFillStyle(wxBRUSHSTYLE_CROSSDIAG_HATCH);
    mechanicsInput.SetTransparency(40);
    mechanicsInput.SetPointSize(2);

    tqDisplayProperties& mechanicsOutput = table[DC_MECHANICS_OUTPUT];
    mechanicsOutput.SetLineColour(wxColour(255, 0, 255));
    mechanicsOutput.SetTextColour(wxColour(255, 0, 255));
    mechanicsOutput.SetPointSize(2);
}

// One key of a category's group, with how its value is read, applied to the
// category's entry and written.
template <class T> struct Access
{
    T (tqDisplayProperties::*get)(int) const;
    void (*setDefault)(std::conditional_t<std::is_same_v<T, int> || std::is_same_v<T, bool>, T, const T&>,
                       int);
};

struct GroupKey
{
    const char* key;
    std::variant<Access<wxColour>, Access<int>, Access<bool>, Access<wxFont>> access;
};

using P = tqDisplayProperties;

// The keys of a group in the order they are written.
const std::array<GroupKey, 27> groupKeys = {{
    {"Fill.Color", Access<wxColour>{&P::GetFillColour, &P::SetFillColourDefault}},
    {"Fill.Style", Access<int>{&P::GetFillStyle, &P::SetFillStyleDefault}},
    {"Line.Color", Access<wxColour>{&P::GetLineColour, &P::SetLineColourDefault}},
    {"Line.Style", Access<int>{&P::GetLineStyle, &P::SetLineStyleDefault}},
    {"Line.Size", Access<int>{&P::GetLineWidth, &P::SetLineWidthDefault}},
    {"Arrowhead.Size", Access<int>{&P::GetArrowPlacement, &P::SetArrowPlacementDefault}},
    {"Arrowhead.Style", Access<int>{&P::GetArrowheadStyle, &P::SetArrowheadStyleDefault}},
    {"Arrowhead.Visible", Access<bool>{&P::GetShowArrowheads, &P::SetShowArrowheadsDefault}},
    {"Point.Color", Access<wxColour>{&P::GetPointColour, &P::SetPointColourDefault}},
    {"Point.Size", Access<int>{&P::GetPointSize, &P::SetPointSizeDefault}},
    {"Text.Color", Access<wxColour>{&P::GetTextColour, &P::SetTextColourDefault}},
    {"Text.Font", Access<wxFont>{&P::GetTextFont, &P::SetTextFontDefault}},
    {"Visible", Access<bool>{&P::GetVisible, &P::SetVisibleDefault}},
    {"Subdivisions", Access<int>{&P::GetAxisSubdivisions, &P::SetAxisSubdivisionsDefault}},
    {"Angle.Mode", Access<int>{&P::GetAngleMode, &P::SetAngleModeDefault}},
    {"LineEquation.Style", Access<int>{&P::GetLineEquationStyle, &P::SetLineEquationStyleDefault}},
    {"Pinned", Access<bool>{&P::GetPinned, &P::SetPinnedDefault}},
    {"IntVarComplexity", Access<int>{&P::GetIvComplexity, &P::SetIvComplexityDefault}},
    {"DecimalDigits", Access<int>{&P::GetDecimalDigits, &P::SetDecimalDigitsDefault}},
    {"AngleDegrees", Access<int>{&P::GetAngleDegrees, &P::SetAngleDegreesDefault}},
    {"Transparency", Access<int>{&P::GetTransparency, &P::SetTransparencyDefault}},
    {"HideDuringDrag", Access<bool>{&P::GetHideDuringDrag, &P::SetHideDuringDragDefault}},
    {"SmartBoardMode", Access<bool>{&P::GetSmartboard, &P::SetSmartboardDefault}},
    {"TicCount", Access<int>{&P::GetTicCount, &P::SetTicCountDefault}},
    {"HideSymbol", Access<bool>{&P::GetHideSymbol, &P::SetHideSymbolDefault}},
    {"AngleCongruenceStyle", Access<int>{&P::GetAngleCongruenceStyle, &P::SetAngleCongruenceStyleDefault}},
    {"AxisLabels", Access<bool>{&P::GetAxisLabels, &P::SetAxisLabelsDefault}},
}};

const char lineStyleKey[] = "Line.Style";
const char lineWidthKey[] = "Line.Size";
const wxString plotPrefix = "PlotDisplayProperties";
const wxString tablePrefix = "TableDisplayProperties";

wxString GroupPath(int category)
{
    return wxString::Format("/DP_%02d", category);
}

wxString LayerKey(int layer, const char* suffix)
{
    return wxString::Format("%s.%02d%s", plotPrefix, layer, suffix);
}

// Puts the configuration's path back as it was when the walk over the
// groups ends, so that later relative keys of other code land where they
// were meant to.
class PathRestorer
{
public:
    explicit PathRestorer(wxConfigBase& config) : config(config), path(config.GetPath()) {}
    ~PathRestorer() { config.SetPath(path); }
    PathRestorer(const PathRestorer&) = delete;
    PathRestorer& operator=(const PathRestorer&) = delete;

private:
    wxConfigBase& config;
    wxString path;
};

bool ReadValue(wxConfigBase& config, const wxString& key, wxColour& value)
{
    return ReadConfigColour(config, key, value);
}

bool ReadValue(wxConfigBase& config, const wxString& key, int& value)
{
    return ReadConfigInteger(config, key, value);
}

bool ReadValue(wxConfigBase& config, const wxString& key, bool& value)
{
    return config.Read(key, &value);
}

bool ReadValue(wxConfigBase& config, const wxString& key, wxFont& value)
{
    return ReadConfigFont(config, key, value);
}

void WriteValue(wxConfigBase& config, const wxString& key, const wxColour& value)
{
    WriteConfigColour(config, key, value);
}

void WriteValue(wxConfigBase& config, const wxString& key, int value)
{
    config.Write(key, static_cast<long>(value));
}

void WriteValue(wxConfigBase& config, const wxString& key, bool value)
{
    config.Write(key, value);
}

void WriteValue(wxConfigBase& config, const wxString& key, const wxFont& value)
{
    WriteConfigFont(config, key, value);
}

// Reads one key into a copy of the entry's effective value and applies it
// when the whole value was read: a font is applied only with all seven
// sub-keys.
template <class T> void LoadKey(wxConfigBase& config, const char* key, const Access<T>& access, int category)
{
    T value = ((*defaultTable)[category].*access.get)(category);
    if (ReadValue(config, key, value))
        access.setDefault(value, category);
}

void LoadLine(wxConfigBase& config, int category)
{
    const tqDisplayProperties& entry = (*defaultTable)[category];
    int style = entry.GetLineStyle(category);
    int width = entry.GetLineWidth(category);
    ReadStyleAndWidth(config, lineStyleKey, lineWidthKey, style, width);
    tqDisplayProperties::SetLineStyleDefault(style, category);
    tqDisplayProperties::SetLineWidthDefault(width, category);
}

void LoadPlot(wxConfigBase& config, int category)
{
    tqPlotProperties plot;
    ReadConfigColour(config, plotPrefix + "Line.Color", plot.axesColour);
    ReadConfigInteger(config, plotPrefix + "Line.Style", plot.axesLineStyle);
    ReadConfigInteger(config, plotPrefix + "Line.Size", plot.axesLineWidth);
    ReadConfigColour(config, plotPrefix + "Text.Color", plot.axesFontColour);
    wxFont font = plot.axesFont;
    if (ReadConfigFont(config, plotPrefix + "Text.Font", font))
        plot.axesFont = font;
    for (int layer = 0; layer < tqPlotProperties::LayerCount; ++layer)
    {
        int style = plot.GetLayerLineStyle(layer);
        int width = plot.GetLayerLineWidth(layer);
        ReadStyleAndWidth(config, LayerKey(layer, ".Style"), LayerKey(layer, ".Size"), style, width);
        wxColour colour;
        if (ReadConfigColour(config, LayerKey(layer, ".Color"), colour))
            plot.SetLayer(layer, colour, width, style);
    }
    tqDisplayProperties::SetPlotPropertiesDefault(plot, category);
}

void LoadTable(wxConfigBase& config, int category)
{
    tqTableProperties table = (*defaultTable)[category].GetTableProperties(category);
    ReadConfigColour(config, tablePrefix + "Text.Color", table.textColour);
    wxFont font = table.textFont;
    if (ReadConfigFont(config, tablePrefix + "Text.Font", font))
        table.textFont = font;
    ReadConfigInteger(config, tablePrefix + ".Horz", table.horizontalAlignment);
    ReadConfigInteger(config, tablePrefix + ".Vert", table.verticalAlignment);
    int showLabels = 0;
    if (ReadConfigInteger(config, tablePrefix + ".ShowLabel", showLabels))
        table.showLabels = showLabels == 1;
    tqDisplayProperties::SetTablePropertiesDefault(table, category);
}

void LoadGroup(wxConfigBase& config, int category)
{
    config.SetPath(GroupPath(category));
    for (const GroupKey& key : groupKeys)
    {
        if (std::string_view(key.key) == lineWidthKey)
            continue;
        if (std::string_view(key.key) == lineStyleKey)
        {
            LoadLine(config, category);
            continue;
        }
        std::visit([&](const auto& access) { LoadKey(config, key.key, access, category); }, key.access);
    }
    LoadPlot(config, category);
    LoadTable(config, category);
}

void SavePlot(wxConfigBase& config, const tqPlotProperties& plot)
{
    WriteConfigColour(config, plotPrefix + "Text.Color", plot.axesFontColour);
    WriteConfigFont(config, plotPrefix + "Text.Font", plot.axesFont);
    WriteConfigColour(config, plotPrefix + "Line.Color", plot.axesColour);
    config.Write(plotPrefix + "Line.Style", static_cast<long>(plot.axesLineStyle));
    config.Write(plotPrefix + "Line.Size", static_cast<long>(plot.axesLineWidth));
    for (int layer = 0; layer < tqPlotProperties::LayerCount; ++layer)
    {
        config.Write(LayerKey(layer, ".Style"), static_cast<long>(plot.GetLayerLineStyle(layer)));
        config.Write(LayerKey(layer, ".Size"), static_cast<long>(plot.GetLayerLineWidth(layer)));
        WriteConfigColour(config, LayerKey(layer, ".Color"), plot.GetLayerColour(layer));
    }
}

void SaveTable(wxConfigBase& config, const tqTableProperties& table)
{
    WriteConfigColour(config, tablePrefix + "Text.Color", table.textColour);
    WriteConfigFont(config, tablePrefix + "Text.Font", table.textFont);
    config.Write(tablePrefix + ".Horz", static_cast<long>(table.horizontalAlignment));
    config.Write(tablePrefix + ".Vert", static_cast<long>(table.verticalAlignment));
    config.Write(tablePrefix + ".ShowLabel", table.showLabels);
}

void SaveGroup(wxConfigBase& config, int category)
{
    const tqDisplayProperties& entry = (*defaultTable)[category];
    config.SetPath(GroupPath(category));
    for (const GroupKey& key : groupKeys)
        std::visit([&](const auto& access) { WriteValue(config, key.key, (entry.*access.get)(category)); },
                   key.access);
    SavePlot(config, entry.GetPlotProperties(category));
    SaveTable(config, entry.GetTableProperties(category));
}
} // namespace

const tqDisplayProperties* CategoryDefaultEntry(int category)
{
    return MutableCategoryDefaultEntry(category);
}

tqDisplayProperties* MutableCategoryDefaultEntry(int category)
{
    if (!defaultTable || category < 0 || category >= CategoryCount)
        return nullptr;
    return &(*defaultTable)[category];
}

void CreateDefaultTable()
{
    if (!defaultTable)
        defaultTable = std::make_unique<DefaultTable>();
}

void FreeDefaultTable()
{
    defaultTable.reset();
    RefreshCurrentAngleMode();
}

void InitCategoryDefaults()
{
    InitCategoryDefaults(wxDisplayDepth());
}

void InitCategoryDefaults(int displayDepth)
{
    CreateDefaultTable();
    for (tqDisplayProperties& entry : *defaultTable)
        SetStartValues(entry);
    SetCategoryValues(*defaultTable, displayDepth < 16);
    RefreshCurrentAngleMode();
}

void LoadCategoryDefaults()
{
    if (wxConfigBase* config = wxConfigBase::Get(false))
        LoadCategoryDefaults(*config);
}

void LoadCategoryDefaults(wxConfigBase& config)
{
    CreateDefaultTable();
    PathRestorer restorer(config);
    for (int category = 0; category < CategoryCount; ++category)
        LoadGroup(config, category);
}

void SaveCategoryDefaults()
{
    if (wxConfigBase* config = wxConfigBase::Get(false))
        SaveCategoryDefaults(*config);
}

void SaveCategoryDefaults(wxConfigBase& config)
{
    if (!defaultTable)
        return;
    PathRestorer restorer(config);
    for (int category = 0; category < CategoryCount; ++category)
        SaveGroup(config, category);
}

void SetAsCategoryDefault(const tqDisplayProperties& record, int category)
{
    tqDisplayProperties* entry = MutableCategoryDefaultEntry(category);
    if (entry == nullptr)
        return;
    entry->TakeDrawingValues(record, category);
    entry->SetPlotProperties(record.GetPlotProperties(category));
    entry->SetTableProperties(record.GetTableProperties(category));
    RefreshCurrentAngleMode();
}

tqPropertyMask ApplicableMask(int category)
{
    using namespace tqPropertyBlock;
    switch (category)
    {
    case 0:
        return Point;
    case 1:
        return Line | SegmentArrowheads;
    case 2:
    case 26:
    case 29:
        return Fill | Line;
    case 3:
    case 25:
    case 34:
        return Line | Text;
    case 4:
        return Line | Text | PropertySelector(DP_LINE_EQUATION_STYLE);
    case 5:
    case 6:
        return Text | PropertySelector(DP_PINNED);
    case 7:
        return Line | Bits({DP_TRANSPARENCY, DP_SMARTBOARD});
    case 8:
        return Text;
    case 9:
    case 12:
        return Line | Visible;
    case 10:
        return Line | PropertySelector(DP_AXIS_SUBDIVISIONS);
    case 11:
        return Line | Text | Visible | Bits({DP_AXIS_SUBDIVISIONS, DP_AXIS_LABELS});
    case 13:
    case 14:
    case 15:
    case 20:
        return Line | PropertySelector(DP_TRANSPARENCY);
    case 16:
        return Math;
    case 18:
    case 19:
    case 23:
    case 27:
    case 28:
    case 32:
        return Line;
    case 21:
        return Envelope;
    case 22:
        return Bits({DP_PINNED, DP_ANGLE_DEGREES, DP_TRANSPARENCY});
    case 30:
        return Plot;
    case 31:
        return Table;
    case 33:
        return Line | Text | Fill | PropertySelector(DP_POINT_SIZE);
    default:
        return 0;
    }
}

wxString CategoryName(int category)
{
    static const char* const names[CategoryCount] = {"Point",
                                                     "Line",
                                                     "Polygon",
                                                     "Constrain (Input)",
                                                     "Calculation (Output)",
                                                     "Expression",
                                                     "Text",
                                                     "Selection",
                                                     "Label",
                                                     "Major Grid",
                                                     "Minor Grid",
                                                     "Axes",
                                                     "Page Boundary",
                                                     "Error Highlight",
                                                     "Found Highlight",
                                                     "Search Highlight",
                                                     "Math",
                                                     nullptr,
                                                     "Curve",
                                                     nullptr,
                                                     "Secondary Selection",
                                                     "Trace",
                                                     "Picture",
                                                     nullptr,
                                                     nullptr,
                                                     "Annotation",
                                                     "Conic",
                                                     "Conic",
                                                     "Conic",
                                                     "Circle",
                                                     "Plots",
                                                     "Table",
                                                     "Vector",
                                                     "Mechanics Input",
                                                     "Mechanics Output"};
    if (category < 0 || category >= CategoryCount || names[category] == nullptr)
        return _("Unknown");
    return wxGetTranslation(names[category]);
}

void ReadStyleAndWidth(wxConfigBase& config, const wxString& styleKey, const wxString& widthKey, int& style,
                       int& width)
{
    const bool hasWidth = ReadConfigInteger(config, widthKey, width);
    int stored = 0;
    if (!ReadConfigInteger(config, styleKey, stored))
        return;
    if (hasWidth)
    {
        style = stored;
        return;
    }
    style = stored & 0xfff;
    width = stored >> 12;
}
