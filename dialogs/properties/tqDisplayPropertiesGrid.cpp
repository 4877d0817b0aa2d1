#include "dialogs/properties/tqDisplayPropertiesGrid.h"

#include "dialogs/properties/tqFontDataProperty.h"
#include "dialogs/properties/tqIntRangeValidator.h"
#include "dialogs/properties/tqStyleEnumProperties.h"
#include "document/core/tqCatalogueFormat.h"
#include "document/properties/CategoryDefaults.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <wx/fontdata.h>
#include <wx/propgrid/advprops.h>

namespace
{
using Getter = std::function<wxVariant(const tqDisplayProperties&, int category)>;
// Stores a row's value; false when the value is not of the row's type.
using Setter = std::function<bool(tqDisplayProperties&, const wxVariant&)>;
using Builder =
    std::function<wxPGProperty*(const wxString& label, const wxString& name, const wxVariant& value)>;
using Labeller = std::function<wxString(int category, tqPropertyMask mask)>;

// One property row: its bit, how it is labelled, built, read and stored.
struct PropertyRow
{
    int bit;
    Labeller label;
    Builder build;
    Getter get;
    Setter set;
    int minimum = 0;
    int maximum = 0;

    bool IsInteger() const { return minimum != maximum; }
};

Labeller Fixed(const char* label)
{
    return [label](int, tqPropertyMask) { return wxGetTranslation(label); };
}

Labeller Ranged(const char* format, int minimum, int maximum)
{
    return [=](int, tqPropertyMask) { return wxString::Format(CatalogueFormat(format), minimum, maximum); };
}

template <class Value> Getter Get(Value (tqDisplayProperties::*getter)(int) const)
{
    return [getter](const tqDisplayProperties& record, int category)
    {
        if constexpr (std::is_same_v<Value, int>)
            return wxVariant(static_cast<long>((record.*getter)(category)));
        else
            return WXVARIANT((record.*getter)(category));
    };
}

Setter SetInteger(void (tqDisplayProperties::*setter)(int))
{
    return [setter](tqDisplayProperties& record, const wxVariant& value)
    {
        (record.*setter)(static_cast<int>(value.GetLong()));
        return true;
    };
}

Setter SetBoolean(void (tqDisplayProperties::*setter)(bool))
{
    return [setter](tqDisplayProperties& record, const wxVariant& value)
    {
        (record.*setter)(value.GetBool());
        return true;
    };
}

Setter SetColour(void (tqDisplayProperties::*setter)(const wxColour&))
{
    return [setter](tqDisplayProperties& record, const wxVariant& value)
    {
        if (value.GetType() != "wxColour")
            return false;
        wxColour colour;
        colour << value;
        (record.*setter)(colour);
        return true;
    };
}

Builder Colour()
{
    return [](const wxString& label, const wxString& name, const wxVariant& value)
    {
        wxColour colour;
        colour << value;
        return new wxColourProperty(label, name, colour);
    };
}

Builder Boolean()
{
    return [](const wxString& label, const wxString& name, const wxVariant& value)
    { return new wxBoolProperty(label, name, value.GetBool()); };
}

Builder Integer()
{
    return [](const wxString& label, const wxString& name, const wxVariant& value)
    { return new wxIntProperty(label, name, value.GetLong()); };
}

template <class Editor> Builder Style()
{
    return [](const wxString& label, const wxString& name, const wxVariant& value)
    { return new Editor(label, name, static_cast<int>(value.GetLong())); };
}

// The choices of an enumeration row; a table built once lives for the run.
Builder Choices(std::function<wxPGChoices()> make, bool once)
{
    auto table = std::make_shared<wxPGChoices>();
    return [=](const wxString& label, const wxString& name, const wxVariant& value)
    {
        if (once && !table->IsOk())
            *table = make();
        wxPGChoices choices = once ? *table : make();
        return new wxEnumProperty(label, name, choices, static_cast<int>(value.GetLong()));
    };
}

std::function<wxPGChoices()> Entries(std::vector<std::pair<const char*, int>> entries, bool translated)
{
    return [=]
    {
        wxPGChoices choices;
        for (const auto& [label, value] : entries)
            choices.Add(translated ? wxGetTranslation(label) : wxString(label), value);
        return choices;
    };
}

wxPGChoices DecimalDigitChoices()
{
    wxPGChoices choices;
    choices.Add(_("0 Digits"), 0);
    choices.Add(_("1 Digit "), 1);
    for (int digits = 2; digits <= 8; ++digits)
        choices.Add(wxString::Format(CatalogueFormat("%d Digits"), digits), digits);
    return choices;
}

Builder Font()
{
    return [](const wxString& label, const wxString& name, const wxVariant& value)
    { return new tqFontDataProperty(label, name, *wxFontDataVariantData::From(value)); };
}

wxVariant GetFont(const tqDisplayProperties& record, int category)
{
    wxFontData fontData;
    fontData.SetInitialFont(record.GetTextFont(category));
    fontData.SetChosenFont(record.GetTextFont(category));
    fontData.SetColour(record.GetTextColour(category));
    return wxVariant(new wxFontDataVariantData(fontData));
}

bool SetFont(tqDisplayProperties& record, const wxVariant& value)
{
    const wxFontData* fontData = wxFontDataVariantData::From(value);
    if (fontData == nullptr)
        return false;
    record.SetTextFont(fontData->GetChosenFont());
    record.SetTextColour(fontData->GetColour());
    return true;
}

constexpr int MechanicsInput = 33;
constexpr int ExpressionCategory = 5;
constexpr tqPropertyMask TextBits = PropertySelector(DP_TEXT_COLOUR) | PropertySelector(DP_TEXT_FONT);

// The rows in the order they are built.
const std::vector<PropertyRow>& PropertyRows()
{
    using P = tqDisplayProperties;
    static const std::vector<PropertyRow> rows = {
        {DP_POINT_COLOUR, Fixed("Point Color"), Colour(), Get(&P::GetPointColour),
         SetColour(&P::SetPointColour)},
        {DP_POINT_SIZE,
         [](int category, tqPropertyMask)
         { return category == MechanicsInput ? _("Symbol Size") : _("Point Size"); },
         Style<tqPointSizeProperty>(), Get(&P::GetPointSize), SetInteger(&P::SetPointSize)},
        {DP_LINE_COLOUR, Fixed("Line Color"), Colour(), Get(&P::GetLineColour), SetColour(&P::SetLineColour)},
        {DP_LINE_STYLE, Fixed("Line Style"), Style<tqLineStyleProperty>(), Get(&P::GetLineStyle),
         SetInteger(&P::SetLineStyle)},
        {DP_LINE_WIDTH, Fixed("Line Thickness"), Style<tqLineThicknessProperty>(), Get(&P::GetLineWidth),
         SetInteger(&P::SetLineWidth)},
        {DP_FILL_COLOUR, Fixed("Fill Color"), Colour(), Get(&P::GetFillColour), SetColour(&P::SetFillColour)},
        {DP_FILL_STYLE, Fixed("Fill Style"), Style<tqFillStyleProperty>(), Get(&P::GetFillStyle),
         SetInteger(&P::SetFillStyle)},
        {DP_TEXT_FONT, Fixed("Font"), Font(), GetFont, SetFont},
        {DP_AXIS_LABELS, Fixed("Show Labels"), Boolean(), Get(&P::GetAxisLabels),
         SetBoolean(&P::SetAxisLabels)},
        {DP_AXIS_UNITS, Fixed("Units"),
         Choices(Entries({{"Decimal", 0}, {"Degrees", 1}, {"Radians", 2}, {"Radians/3", 3}}, true), true),
         Get(&P::GetAxisUnits), SetInteger(&P::SetAxisUnits)},
        {DP_AXIS_SUBDIVISIONS, Fixed("Subdivisions"),
         Choices(
             []
             {
                 wxPGChoices choices;
                 choices.Add(_("Auto"), 999);
                 choices.Add(_("None"), 0);
                 for (int count : {2, 4, 5, 8, 10})
                     choices.Add(wxString::Format("%d", count), count);
                 return choices;
             },
             true),
         Get(&P::GetAxisSubdivisions), SetInteger(&P::SetAxisSubdivisions)},
        {DP_VISIBLE, Fixed("Visible"), Boolean(), Get(&P::GetVisible), SetBoolean(&P::SetVisible)},
        {DP_ANGLE_MODE, Fixed("Angle Mode"), Choices(Entries({{"Radians", 0}, {"Degrees", 1}}, true), true),
         Get(&P::GetAngleMode), SetInteger(&P::SetAngleMode)},
        {DP_ARROW_PLACEMENT, Fixed("Segment Arrow Heads"),
         Choices(Entries({{"None", 0},
                          {"Start Point", 1},
                          {"End Point", 2},
                          {"Mid Point", 3},
                          {"Start And End Points", 4}},
                         true),
                 true),
         Get(&P::GetArrowPlacement), SetInteger(&P::SetArrowPlacement)},
        {DP_LINE_EQUATION_STYLE, Fixed("Line Equation Style"),
         Choices(Entries({{"ax+by+c=0", 0}, {"y=mx+b", 1}}, true), true), Get(&P::GetLineEquationStyle),
         SetInteger(&P::SetLineEquationStyle)},
        {DP_PINNED, Fixed("Pinned"), Boolean(), Get(&P::GetPinned), SetBoolean(&P::SetPinned)},
        {DP_HIDE_SYMBOL,
         [](int category, tqPropertyMask)
         { return category == ExpressionCategory ? _("Hide Expression") : _("Hide Symbol"); },
         Boolean(), Get(&P::GetHideSymbol), SetBoolean(&P::SetHideSymbol)},
        {DP_IV_COMPLEXITY, Ranged("Intermediate Variable Complexity (%d to %d)", 2, 100), Integer(),
         Get(&P::GetIvComplexity), SetInteger(&P::SetIvComplexity), 2, 100},
        {DP_DECIMAL_DIGITS, Ranged("Decimal Digits (%d to %d)", 0, 8), Choices(DecimalDigitChoices, false),
         Get(&P::GetDecimalDigits), SetInteger(&P::SetDecimalDigits)},
        {DP_ANGLE_DEGREES, Ranged("Angle In Degrees (%d to %d)", -359, 359), Integer(),
         Get(&P::GetAngleDegrees), SetInteger(&P::SetAngleDegrees), -359, 359},
        {DP_TRANSPARENCY,
         [](int, tqPropertyMask mask)
         {
             const bool filled = (mask & PropertySelector(DP_FILL_STYLE)) != 0;
             return wxString::Format(filled ? CatalogueFormat("Fill Transparency (%d%% to %d%%)")
                                            : CatalogueFormat("Transparency (%d%% to %d%%)"),
                                     0, 100);
         },
         Integer(), Get(&P::GetTransparency), SetInteger(&P::SetTransparency), 0, 100},
        {DP_HIDE_DURING_DRAG, Fixed("Hide during drag"), Boolean(), Get(&P::GetHideDuringDrag),
         SetBoolean(&P::SetHideDuringDrag)},
        {DP_SMARTBOARD, Fixed("Large-screen mode"), Boolean(), Get(&P::GetSmartboard),
         SetBoolean(&P::SetSmartboard)},
        {DP_TIC_COUNT, Fixed("Tic/Arc Count"),
         Choices(Entries({{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}, false), true),
         Get(&P::GetTicCount), SetInteger(&P::SetTicCount)},
        {DP_ANGLE_CONGRUENCE_STYLE, Fixed("Congruence Style"),
         Choices(Entries({{"None", 2}, {"Tics", 1}, {"Arcs", 0}}, true), false),
         Get(&P::GetAngleCongruenceStyle), SetInteger(&P::SetAngleCongruenceStyle)},
        {DP_SHOW_ARROWHEADS, Fixed("Angle Arrow Heads"), Boolean(), Get(&P::GetShowArrowheads),
         SetBoolean(&P::SetShowArrowheads)},
    };
    return rows;
}

// The order in which the read-back calls the setters.
const std::array<int, 26> TransferOrder = {
    DP_ANGLE_DEGREES,       DP_ANGLE_MODE,
    DP_ARROW_PLACEMENT,     DP_SHOW_ARROWHEADS,
    DP_AXIS_LABELS,         DP_AXIS_UNITS,
    DP_FILL_COLOUR,         DP_FILL_STYLE,
    DP_DECIMAL_DIGITS,      DP_HIDE_DURING_DRAG,
    DP_IV_COMPLEXITY,       DP_LINE_COLOUR,
    DP_LINE_STYLE,          DP_LINE_WIDTH,
    DP_LINE_EQUATION_STYLE, DP_PINNED,
    DP_POINT_COLOUR,        DP_POINT_SIZE,
    DP_SMARTBOARD,          DP_TIC_COUNT,
    DP_HIDE_SYMBOL,         DP_ANGLE_CONGRUENCE_STYLE,
    DP_AXIS_SUBDIVISIONS,   DP_TEXT_FONT,
    DP_TRANSPARENCY,        DP_VISIBLE,
};

// The Font row stands for both text bits and is named by the font's.
tqPropertyMask RowBits(int bit)
{
    return bit == DP_TEXT_FONT ? TextBits : PropertySelector(bit);
}

const PropertyRow& RowOf(int bit)
{
    for (const PropertyRow& row : PropertyRows())
        if (row.bit == bit)
            return row;
    return PropertyRows().front();
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqDisplayPropertiesGrid, wxPropertyGrid)
    EVT_PG_CHANGING(wxID_ANY, tqDisplayPropertiesGrid::OnPropertyChanging)
wxEND_EVENT_TABLE()
// clang-format on

// A refused entry is told to the user once, by the row's validator; the
// toolkit's own box after it would repeat the refusal in other words.
tqDisplayPropertiesGrid::tqDisplayPropertiesGrid()
{
    m_permanentValidationFailureBehavior = wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_BEEP | wxPG_VFB_MARK_CELL;
}

wxString tqDisplayPropertiesGrid::GetCategoryName(int category)
{
    static const std::map<int, const char*> names = {
        {0, "Point"},
        {1, "Line"},
        {2, "Polygon"},
        {3, "Constrain (Input)"},
        {4, "Calculation (Output)"},
        {5, "Expression"},
        {6, "Text"},
        {7, "Selection"},
        {8, "Label"},
        {9, "Major Grid"},
        {10, "Minor Grid"},
        {11, "Axes"},
        {12, "Page Boundary"},
        {13, "Error Highlight"},
        {14, "Found Highlight"},
        {15, "Search Highlight"},
        {16, "Math"},
        {18, "Curve"},
        {20, "Secondary Selection"},
        {21, "Trace"},
        {22, "Picture"},
        {25, "Annotation"},
        {26, "Conic"},
        {27, "Conic"},
        {28, "Conic"},
        {29, "Circle"},
        {30, "Plots"},
        {31, "Table"},
        {32, "Vector"},
        {33, "Mechanics Input"},
        {34, "Mechanics Output"},
    };
    const auto found = names.find(category);
    return wxGetTranslation(found != names.end() ? found->second : "Unknown");
}

wxString tqDisplayPropertiesGrid::CategoryRowName(int category)
{
    return wxString::Format("%02d", category);
}

bool tqDisplayPropertiesGrid::AddCategory(const tqDisplayProperties& record, int category,
                                          tqPropertyMask mask)
{
    wxPGProperty* categoryRow =
        Append(new wxPropertyCategory(GetCategoryName(category), CategoryRowName(category)));
    bool added = false;
    for (const PropertyRow& row : PropertyRows())
    {
        if ((mask & RowBits(row.bit)) == 0)
            continue;
        const wxString name = tqDisplayProperties::PropertySelectorText(category, PropertySelector(row.bit));
        wxPGProperty* property =
            AppendIn(categoryRow, row.build(row.label(category, mask), name, row.get(record, category)));
        if (row.IsInteger())
            property->SetValidator(tqIntRangeValidator(row.minimum, row.maximum));
        added = true;
    }
    if (!added)
        DeleteProperty(categoryRow);
    return added;
}

bool tqDisplayPropertiesGrid::AddCategory(const tqDisplayProperties& record, int category)
{
    return AddCategory(record, category, ApplicableMask(category));
}

bool tqDisplayPropertiesGrid::AddCategories(const tqDisplayProperties& record,
                                            const std::vector<int>& categories)
{
    std::map<wxString, int> byName;
    for (int category : categories)
        byName[GetCategoryName(category)] = category;
    bool all = true;
    for (const auto& [name, category] : byName)
        all = AddCategory(record, category) && all;
    return all;
}

bool tqDisplayPropertiesGrid::IsChanged(const wxString& name) const
{
    return m_changedNames.count(name) != 0;
}

bool tqDisplayPropertiesGrid::IsChanged(const wxPGProperty* property) const
{
    return property != nullptr && IsChanged(property->GetName());
}

// A change inside a composite row (a font child) counts for the row too.
void tqDisplayPropertiesGrid::OnPropertyChanging(wxPropertyGridEvent& event)
{
    for (wxPGProperty* property = event.GetProperty();
         property != nullptr && !property->IsRoot() && !property->IsCategory();
         property = property->GetParent())
        m_changedNames.insert(property->GetName());
    event.Skip();
}

bool tqDisplayPropertiesGrid::TransferToRecord(tqDisplayProperties& record, int category,
                                               tqPropertyMask mask) const
{
    bool written = false;
    for (int bit : TransferOrder)
    {
        if ((mask & RowBits(bit)) == 0)
            continue;
        const wxString name = tqDisplayProperties::PropertySelectorText(category, PropertySelector(bit));
        wxPGProperty* property = GetPropertyByName(name);
        if (property == nullptr || !IsChanged(name))
            continue;
        written = RowOf(bit).set(record, property->GetValue()) || written;
    }
    return written;
}

bool tqDisplayPropertiesGrid::TransferToRecord(tqDisplayProperties& record, int category) const
{
    return TransferToRecord(record, category, ApplicableMask(category));
}
