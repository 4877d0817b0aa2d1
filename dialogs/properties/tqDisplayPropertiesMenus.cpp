#include "dialogs/palette/tqColorDB.h"
#include "dialogs/properties/tqDisplayPropertiesMenuManager.h"
#include "document/results/tqResultDisplayOptions.h"

#include <algorithm>
#include <cmath>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/settings.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace
{
using Record = tqDisplayProperties;
using T = tqDisplayPropertiesMenuManager;

struct Choice
{
    int value;
    const char* label;
};

std::vector<int> Values(const std::vector<Choice>& choices)
{
    std::vector<int> values;
    for (const Choice& choice : choices)
        values.push_back(choice.value);
    return values;
}

std::vector<wxString> Labels(const std::vector<Choice>& choices, bool translated)
{
    std::vector<wxString> labels;
    for (const Choice& choice : choices)
        labels.push_back(translated ? wxGetTranslation(choice.label) : wxString(choice.label));
    return labels;
}

const std::vector<Choice> YesNo = {{1, "Yes"}, {0, "No"}};
const std::vector<Choice> OneToFive = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}};

// The result options of the only selected item, when it has them.
bool SingleOptions(const tqItemWeakPtr& single, tqResultDisplayOptions& options)
{
    const tqItemPtr item = single.lock();
    return item && item->GetResultDisplayOptions(options);
}

// The common pattern: the value is stored only when it differs from the
// value the item shows, so a value the item has through its category's
// default stays unset on the item.
template <class Value, class Getter, class Setter>
bool StoreIfDifferent(const tqItemPtr& item, const Value& value, Getter get, Setter set)
{
    Record record = item->GetDisplayProperties();
    if ((record.*get)(item->GetCategory()) == value)
        return false;
    (record.*set)(value);
    item->SetDisplayProperties(record);
    return true;
}

int IntOf(const wxVariant& value)
{
    return static_cast<int>(value.GetLong());
}

wxColour ColourOf(const wxVariant& value)
{
    wxColour colour;
    colour << value;
    return colour;
}

// The same for an option of the item's result; false for an item without.
template <class Read, class Write>
bool StoreOptionIfDifferent(const tqItemPtr& item, bool wanted, Read read, Write write)
{
    tqResultDisplayOptions options;
    if (!item->GetResultDisplayOptions(options) || read(options) == wanted)
        return false;
    write(options, wanted);
    item->SetResultDisplayOptions(options);
    return true;
}

// A radio group of the toolkit here always shows one entry chosen; where
// no entry holds the current value the entries are check items, so that
// none shows as chosen.
wxItemKind KindShowing(wxItemKind kind, bool anyCurrent)
{
    return kind == wxITEM_RADIO && !anyCurrent ? wxITEM_CHECK : kind;
}

bool IsBold(const wxFont& font)
{
    return font.GetWeight() >= wxFONTWEIGHT_SEMIBOLD;
}

// The picture of a colour entry: room for a check mark, drawn only on the
// entry of the current colour, then the colour's swatch. The toolkit's
// check and radio entries here carry no picture, so the colour entries are
// plain ones that show their state in it.
constexpr int MarkWidth = 14;
const wxSize SwatchSize(16, 12);

wxBitmap ColourEntryBitmap(const wxColour& colour, bool current)
{
    wxImage image(MarkWidth + SwatchSize.x, SwatchSize.y);
    image.InitAlpha();
    for (int y = 0; y < SwatchSize.y; ++y)
    {
        for (int x = 0; x < MarkWidth; ++x)
            image.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
        for (int x = MarkWidth; x < image.GetWidth(); ++x)
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
    }
    if (current)
    {
        // Two strokes two pixels thick, in the colour of the menu's text.
        const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT);
        const wxPoint strokes[] = {{1, 6}, {4, 9}, {10, 2}};
        for (size_t stroke = 0; stroke + 1 < std::size(strokes); ++stroke)
        {
            const wxPoint from = strokes[stroke];
            const wxPoint to = strokes[stroke + 1];
            const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
            for (int step = 0; step <= steps; ++step)
            {
                const int x = from.x + (to.x - from.x) * step / steps;
                const int y = from.y + (to.y - from.y) * step / steps;
                for (const int row : {y, y + 1})
                {
                    image.SetRGB(x, row, ink.Red(), ink.Green(), ink.Blue());
                    image.SetAlpha(x, row, wxIMAGE_ALPHA_OPAQUE);
                }
            }
        }
    }
    return wxBitmap(image);
}

// GTK shows a plain entry's picture only where its settings ask for the
// pictures of menus, which they do not by default; a swatch is the entry's
// content and is shown always. The toolkit gives no call for it, so GTK's
// own is looked up in the running program.
void ShowPictureAlways(wxMenuItem* item)
{
#ifdef __WXGTK__
    using AlwaysShowImage = void (*)(GtkWidget*, int);
    static const auto alwaysShow =
        reinterpret_cast<AlwaysShowImage>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_set_always_show_image"));
    if (alwaysShow != nullptr && item->GetMenuItem() != nullptr)
        alwaysShow(item->GetMenuItem(), 1);
#else
    (void)item;
#endif
}
} // namespace

wxMenu* T::BuildChoiceMenu(const wxString& label, const std::vector<int>& values,
                           const std::vector<wxString>& labels, int current, tqPropertyMask bits,
                           wxItemKind kind)
{
    auto* menu = new wxMenu();
    kind = KindShowing(kind, std::find(values.begin(), values.end(), current) != values.end());
    for (size_t index = 0; index < values.size(); ++index)
    {
        const int id = NextCommandId();
        wxMenuItem* item = menu->Append(new wxMenuItem(menu, id, labels[index], wxEmptyString, kind));
        if (values[index] == current)
            item->Check(true);
        BindEntry(id, new tqEventData(label, wxVariant(static_cast<long>(values[index])), bits));
    }
    return menu;
}

wxMenu* T::BuildColourMenu(const wxString& label, const wxColour& current, tqPropertyMask bits)
{
    tqColorDB* palette = tqColorDB::Get();
    if (palette == nullptr || palette->GetCount() == 0)
        return nullptr;
    auto* menu = new wxMenu();
    for (int index = 0; index < palette->GetCount(); ++index)
    {
        const wxColour colour = palette->GetColour(index);
        const int id = NextCommandId();
        auto* item = new wxMenuItem(
            menu, id, wxString::Format("(%d,%d,%d)", colour.Red(), colour.Green(), colour.Blue()),
            wxEmptyString, wxITEM_NORMAL);
        // The toolkit's menus here draw no items of their own: the swatch
        // is the item's bitmap.
        item->SetBitmap(ColourEntryBitmap(colour, colour == current));
        menu->Append(item);
        ShowPictureAlways(item);
        wxVariant value;
        value << colour;
        BindEntry(id, new tqEventData(label, value, bits));
    }
    return menu;
}

wxMenu* T::BuildLineThicknessMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(OneToFive), Labels(OneToFive, false), record.GetLineWidth(category),
                           PropertySelector(DP_LINE_WIDTH), wxITEM_RADIO);
}

wxMenu* T::BuildLineStyleMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> styles = {
        {100, "Solid"}, {101, "Dot"}, {102, "Long Dash"}, {103, "Short Dash"}, {104, "Dot Dash"}};
    return BuildChoiceMenu(label, Values(styles), Labels(styles, true), record.GetLineStyle(category),
                           PropertySelector(DP_LINE_STYLE), wxITEM_RADIO);
}

wxMenu* T::BuildLineColourMenu(const wxString& label, const Record& record, int category)
{
    return BuildColourMenu(label, record.GetLineColour(category), PropertySelector(DP_LINE_COLOUR));
}

wxMenu* T::BuildFillStyleMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> styles = {{100, "Solid"},
                                               {106, "None"},
                                               {111, "Backward diagonal hatch"},
                                               {112, "Cross-diagonal hatch"},
                                               {113, "Forward diagonal hatch"},
                                               {114, "Cross hatch"},
                                               {115, "Horizontal hatch"},
                                               {116, "Vertical hatch"}};
    return BuildChoiceMenu(label, Values(styles), Labels(styles, true), record.GetFillStyle(category),
                           PropertySelector(DP_FILL_STYLE), wxITEM_RADIO);
}

wxMenu* T::BuildFillColourMenu(const wxString& label, const Record& record, int category)
{
    return BuildColourMenu(label, record.GetFillColour(category), PropertySelector(DP_FILL_COLOUR));
}

wxMenu* T::BuildTransparencyMenu(const wxString& label, const Record& record, int category)
{
    std::vector<int> values;
    std::vector<wxString> labels;
    for (int percent = 0; percent <= 100; percent += 10)
    {
        values.push_back(percent);
        labels.push_back(wxString::Format("%d%%", percent));
    }
    return BuildChoiceMenu(label, values, labels, record.GetTransparency(category),
                           PropertySelector(DP_TRANSPARENCY), wxITEM_RADIO);
}

wxMenu* T::BuildPointColourMenu(const wxString& label, const Record& record, int category)
{
    return BuildColourMenu(label, record.GetPointColour(category), PropertySelector(DP_POINT_COLOUR));
}

wxMenu* T::BuildPointSizeMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(OneToFive), Labels(OneToFive, false), record.GetPointSize(category),
                           PropertySelector(DP_POINT_SIZE), wxITEM_RADIO);
}

wxMenu* T::BuildTextColourMenu(const wxString& label, const Record& record, int category)
{
    return BuildColourMenu(label, record.GetTextColour(category), PropertySelector(DP_TEXT_COLOUR));
}

wxMenu* T::BuildTextSizeMenu(const wxString& label, const Record& record, int category)
{
    const std::vector<int> sizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    std::vector<wxString> labels;
    for (int size : sizes)
        labels.push_back(wxString::Format("%d", size));
    return BuildChoiceMenu(label, sizes, labels, record.GetTextFont(category).GetPointSize(),
                           PropertySelector(DP_TEXT_FONT), wxITEM_RADIO);
}

wxMenu* T::BuildTextStyleMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> styles = {{92, "Bold"}, {93, "Italic"}, {3, "Underline"}};
    wxMenu* menu = BuildChoiceMenu(label, Values(styles), Labels(styles, true), -1,
                                   PropertySelector(DP_TEXT_FONT), wxITEM_CHECK);
    const wxFont font = record.GetTextFont(category);
    const bool checked[] = {IsBold(font), font.GetStyle() == wxFONTSTYLE_ITALIC, font.GetUnderlined()};
    for (size_t index = 0; index < styles.size(); ++index)
        menu->FindItemByPosition(index)->Check(checked[index]);
    return menu;
}

wxMenu* T::BuildShowLabelsMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true), record.GetAxisLabels(category) ? 1 : 0,
                           PropertySelector(DP_AXIS_LABELS), wxITEM_RADIO);
}

wxMenu* T::BuildSubdivisionsMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> counts = {{999, "Auto"}, {0, "None"}, {2, "2"}, {5, "5"}, {10, "10"}};
    std::vector<wxString> labels = Labels(counts, false);
    labels[0] = wxGetTranslation(counts[0].label);
    labels[1] = wxGetTranslation(counts[1].label);
    return BuildChoiceMenu(label, Values(counts), labels, record.GetAxisSubdivisions(category),
                           PropertySelector(DP_AXIS_SUBDIVISIONS), wxITEM_RADIO);
}

wxMenu* T::BuildUnitsMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> units = {
        {0, "Decimal"}, {1, "Degrees"}, {2, "Radians"}, {3, "Radians/3"}};
    return BuildChoiceMenu(label, Values(units), Labels(units, true), record.GetAxisUnits(category),
                           PropertySelector(DP_AXIS_UNITS), wxITEM_RADIO);
}

wxMenu* T::BuildUseAssumptionsMenu(const wxString& label, const tqItemWeakPtr& single)
{
    tqResultDisplayOptions options;
    const int current =
        SingleOptions(single, options) ? options.Get(tqResultDisplayOptions::UseAssumptions) : 1;
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true), current,
                           PropertySelector(DP_RESULT_USE_ASSUMPTIONS), wxITEM_RADIO);
}

wxMenu* T::BuildUseIntermediateVariablesMenu(const wxString& label, const tqItemWeakPtr& single)
{
    tqResultDisplayOptions options;
    const int current =
        SingleOptions(single, options) ? !options.Get(tqResultDisplayOptions::SubstituteIntermediate) : 1;
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true), current,
                           PropertySelector(DP_RESULT_USE_INTERMEDIATE_VARIABLES), wxITEM_RADIO);
}

wxMenu* T::BuildShowNameMenu(const wxString& label, const tqItemWeakPtr& single)
{
    tqResultDisplayOptions options;
    const int current = SingleOptions(single, options) ? options.IsNameShown() : 1;
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true), current,
                           PropertySelector(DP_RESULT_SHOW_NAME), wxITEM_RADIO);
}

wxMenu* T::BuildArrowHeadsMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> placements = {
        {0, "None"}, {1, "Start Point"}, {2, "End Point"}, {3, "Mid Point"}, {4, "Start And End Points"}};
    return BuildChoiceMenu(label, Values(placements), Labels(placements, true),
                           record.GetArrowPlacement(category), PropertySelector(DP_ARROW_PLACEMENT),
                           wxITEM_RADIO);
}

wxMenu* T::BuildTicCountMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(OneToFive), Labels(OneToFive, false), record.GetTicCount(category),
                           PropertySelector(DP_TIC_COUNT), wxITEM_RADIO);
}

wxMenu* T::BuildShowArrowheadsMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true),
                           record.GetShowArrowheads(category) ? 1 : 0, PropertySelector(DP_SHOW_ARROWHEADS),
                           wxITEM_RADIO);
}

wxMenu* T::BuildPinnedMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true), record.GetPinned(category) ? 1 : 0,
                           PropertySelector(DP_PINNED), wxITEM_RADIO);
}

wxMenu* T::BuildShowSymbolMenu(const wxString& label, const Record& record, int category)
{
    return BuildChoiceMenu(label, Values(YesNo), Labels(YesNo, true), record.GetHideSymbol(category) ? 0 : 1,
                           PropertySelector(DP_HIDE_SYMBOL), wxITEM_RADIO);
}

wxMenu* T::BuildCongruenceStyleMenu(const wxString& label, const Record& record, int category)
{
    static const std::vector<Choice> styles = {{0, "Arcs"}, {1, "Tics"}};
    return BuildChoiceMenu(label, Values(styles), Labels(styles, true),
                           record.GetAngleCongruenceStyle(category),
                           PropertySelector(DP_ANGLE_CONGRUENCE_STYLE), wxITEM_RADIO);
}

bool T::ApplyFillStyle(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetFillStyle, &Record::SetFillStyle);
}

bool T::ApplyLineWidth(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetLineWidth, &Record::SetLineWidth);
}

bool T::ApplyLineStyle(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetLineStyle, &Record::SetLineStyle);
}

bool T::ApplyArrowPlacement(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetArrowPlacement, &Record::SetArrowPlacement);
}

bool T::ApplyLineColour(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, ColourOf(value), &Record::GetLineColour, &Record::SetLineColour);
}

bool T::ApplyPointColour(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, ColourOf(value), &Record::GetPointColour, &Record::SetPointColour);
}

bool T::ApplyFillColour(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, ColourOf(value), &Record::GetFillColour, &Record::SetFillColour);
}

bool T::ApplyPointSize(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetPointSize, &Record::SetPointSize);
}

bool T::ApplyTextColour(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, ColourOf(value), &Record::GetTextColour, &Record::SetTextColour);
}

bool T::ApplyTextSize(const tqItemPtr& item, const wxVariant& value)
{
    Record record = item->GetDisplayProperties();
    wxFont font = record.GetTextFont(item->GetCategory());
    if (font.GetPointSize() == IntOf(value))
        return false;
    font.SetPointSize(IntOf(value));
    record.SetTextFont(font);
    item->SetDisplayProperties(record);
    return true;
}

bool T::ApplyTextStyle(const tqItemPtr& item, const wxVariant& value)
{
    Record record = item->GetDisplayProperties();
    wxFont font = record.GetTextFont(item->GetCategory());
    switch (IntOf(value))
    {
    case 3:
        font.SetUnderlined(!font.GetUnderlined());
        break;
    case 92:
        font.SetWeight(IsBold(font) ? wxFONTWEIGHT_NORMAL : wxFONTWEIGHT_BOLD);
        break;
    case 93:
        font.SetStyle(font.GetStyle() == wxFONTSTYLE_ITALIC ? wxFONTSTYLE_NORMAL : wxFONTSTYLE_ITALIC);
        break;
    default:
        break;
    }
    record.SetTextFont(font);
    item->SetDisplayProperties(record);
    return true;
}

bool T::ApplyTransparency(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetTransparency, &Record::SetTransparency);
}

bool T::ApplyTicCount(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetTicCount, &Record::SetTicCount);
}

bool T::ApplyShowArrowheads(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, value.GetBool(), &Record::GetShowArrowheads, &Record::SetShowArrowheads);
}

bool T::ApplyShowSymbol(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, !value.GetBool(), &Record::GetHideSymbol, &Record::SetHideSymbol);
}

bool T::ApplyPinned(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, value.GetBool(), &Record::GetPinned, &Record::SetPinned);
}

bool T::ApplyAxisSubdivisions(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetAxisSubdivisions, &Record::SetAxisSubdivisions);
}

bool T::ApplyAngleCongruenceStyle(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetAngleCongruenceStyle,
                            &Record::SetAngleCongruenceStyle);
}

bool T::ApplyAxisLabels(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, value.GetBool(), &Record::GetAxisLabels, &Record::SetAxisLabels);
}

bool T::ApplyAxisUnits(const tqItemPtr& item, const wxVariant& value)
{
    return StoreIfDifferent(item, IntOf(value), &Record::GetAxisUnits, &Record::SetAxisUnits);
}

// The show-name byte is compared with the name the result effectively
// shows, which options may force on.
bool T::ApplyShowName(const tqItemPtr& item, const wxVariant& value)
{
    return StoreOptionIfDifferent(
        item, value.GetBool(), [](const tqResultDisplayOptions& options) { return options.IsNameShown(); },
        [](tqResultDisplayOptions& options, bool on) { options.Set(tqResultDisplayOptions::ShowName, on); });
}

bool T::ApplyUseAssumptions(const tqItemPtr& item, const wxVariant& value)
{
    return StoreOptionIfDifferent(
        item, value.GetBool(),
        [](const tqResultDisplayOptions& options)
        { return options.Get(tqResultDisplayOptions::UseAssumptions); },
        [](tqResultDisplayOptions& options, bool on)
        { options.Set(tqResultDisplayOptions::UseAssumptions, on); });
}

bool T::ApplyUseIntermediateVariables(const tqItemPtr& item, const wxVariant& value)
{
    return StoreOptionIfDifferent(
        item, value.GetBool(),
        [](const tqResultDisplayOptions& options)
        { return !options.Get(tqResultDisplayOptions::SubstituteIntermediate); },
        [](tqResultDisplayOptions& options, bool on)
        { options.Set(tqResultDisplayOptions::SubstituteIntermediate, !on); });
}
