// The display-property submenus of the selection's context menu over a
// real document: which submenus a selection gets and in what order, which
// entry each checks, and what choosing an entry does to the items, the
// undo history and the view.

#include "dialogs/palette/tqColorDB.h"
#include "dialogs/properties/tqDisplayPropertiesMenuManager.h"
#include "dialogs/tests/CountingHost.h"
#include "dialogs/tests/FigureScope.h"
#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/image.h>
#include <wx/menu.h>

namespace
{
// A document with a point, a segment, a circle, two distance measurements
// and a plot box, the default palette and a manager over a counting host.
class PropertyMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope = std::make_unique<FigureScope>();
        document = std::make_unique<TestDocument>();
        {
            tqDocUndo step(document->Get(), "Figure");
            items["point"] = FigureScope::Point(**document, 0, 0);
            tqItemPtr a = FigureScope::Point(**document, 2, 0);
            tqItemPtr b = FigureScope::Point(**document, 4, 0);
            tqItemPtr c = FigureScope::Point(**document, 4, 3);
            items["segment"] = (*document)->AddLineSegment(b, c).lock();
            items["circle"] = (*document)->AddCircle(a, b).lock();
            items["distance"] = (*document)->AddDistanceMeasure(a, b, 1, nullptr, nullptr, false).lock();
            items["distance2"] = (*document)->AddDistanceMeasure(b, c, 1, nullptr, nullptr, false).lock();
            items["plot"] = (*document)->AddPlotBox(wxRect2DDouble(0, 0, 100, 80), nullptr);
            step.unchanged = false;
        }
        startEntries = Entries().size();
        host.document = document->Get();
        manager.SetHost(&host);
    }

    void TearDown() override
    {
        items.clear();
        document.reset();
        scope.reset();
    }

    void Select(const std::vector<const char*>& names)
    {
        std::vector<tqItemWeakPtr> chosen;
        for (const char* name : names)
            chosen.push_back(items.at(name));
        (*document)->DeselectAll();
        (*document)->SetItemsSelected(chosen, true, false);
        (*document)->SelectionChanged();
    }

    // A context menu with "EDIT_PROPERTIES" as its second entry, and the
    // property menus added for the selection.
    std::unique_ptr<wxMenu> ContextMenu()
    {
        auto menu = std::make_unique<wxMenu>();
        menu->Append(wxID_ANY, "Cut");
        menu->Append(wxID_ANY, "Set Properties");
        manager.AddPropertyMenus(menu.get(), 1, (*document)->GetSelectedItems());
        return menu;
    }

    // The labels of the entries inserted before "Set Properties".
    static std::vector<wxString> Inserted(wxMenu& menu)
    {
        std::vector<wxString> labels;
        for (size_t index = 1; index + 1 < menu.GetMenuItemCount(); ++index)
            labels.push_back(menu.FindItemByPosition(index)->GetItemLabelText());
        return labels;
    }

    static wxMenu* Submenu(wxMenu& menu, const wxString& label)
    {
        for (wxMenuItem* item : menu.GetMenuItems())
            if (item->GetItemLabelText() == label)
                return item->GetSubMenu();
        return nullptr;
    }

    static std::vector<wxString> Labels(wxMenu* menu)
    {
        std::vector<wxString> labels;
        for (wxMenuItem* item : menu->GetMenuItems())
            labels.push_back(item->GetItemLabelText());
        return labels;
    }

    // The entries shown as chosen: the checked ones, and the colour entries
    // whose picture shows the mark left of the swatch.
    static std::vector<wxString> Checked(wxMenu* menu)
    {
        std::vector<wxString> labels;
        for (wxMenuItem* item : menu->GetMenuItems())
            if ((item->IsCheckable() && item->IsChecked()) || ShowsMark(item))
                labels.push_back(item->GetItemLabelText());
        return labels;
    }

    static constexpr int SwatchWidth = 16;
    static constexpr int SwatchHeight = 12;

    static bool ShowsMark(wxMenuItem* item)
    {
        const wxBitmap bitmap = item->GetBitmap();
        if (!bitmap.IsOk())
            return false;
        const wxImage picture = bitmap.ConvertToImage();
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x + SwatchWidth < picture.GetWidth(); ++x)
                if (!picture.HasAlpha() || picture.GetAlpha(x, y) > 0)
                    return true;
        return false;
    }

    // Chooses the entry as the popped-up menu does: its command reaches the
    // manager, which sits in the frame's chain of handlers.
    void Choose(wxMenu* menu, const wxString& label)
    {
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->GetItemLabelText() == label)
            {
                wxCommandEvent command(wxEVT_MENU, item->GetId());
                manager.ProcessEvent(command);
                return;
            }
        ADD_FAILURE() << "no entry " << label;
    }

    std::vector<wxString> NewEntries() const
    {
        const std::vector<wxString> all = Entries();
        return std::vector<wxString>(all.begin() + static_cast<long>(startEntries), all.end());
    }
    std::vector<wxString> Entries() const
    {
        std::vector<wxString> labels;
        for (const wxObject* object : (*document)->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(object)->GetName());
        return labels;
    }

    std::unique_ptr<FigureScope> scope;
    std::unique_ptr<TestDocument> document;
    std::map<std::string, tqItemPtr> items;
    size_t startEntries = 0;
    CountingHost host{nullptr};
    tqDisplayPropertiesMenuManager manager;
};

struct TreeCase
{
    const char* what;
    std::vector<const char*> selection;
    std::vector<const char*> inserted;
};

class SelectionMenus : public PropertyMenus, public ::testing::WithParamInterface<TreeCase>
{
};
} // namespace

TEST_P(SelectionMenus, OfferTheSubmenusEveryItemHas)
{
    Select(GetParam().selection);
    std::unique_ptr<wxMenu> menu = ContextMenu();
    std::vector<wxString> expected(GetParam().inserted.begin(), GetParam().inserted.end());
    EXPECT_EQ(Inserted(*menu), expected);
    EXPECT_EQ(menu->FindItemByPosition(menu->GetMenuItemCount() - 1)->GetItemLabelText(), "Set Properties");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionMenus,
    ::testing::Values(TreeCase{"Point", {"point"}, {"Point Properties"}},
                      TreeCase{"Segment", {"segment"}, {"Arrow Heads", "Line Properties"}},
                      TreeCase{"Circle", {"circle"}, {"Fill Properties", "Line Properties"}},
                      TreeCase{"CircleAndSegment", {"circle", "segment"}, {"Line Properties"}},
                      TreeCase{"PointAndSegment", {"point", "segment"}, {}},
                      TreeCase{"Distance",
                               {"distance"},
                               {"Line Properties", "Output Properties", "Show Symbol", "Text Properties"}},
                      TreeCase{"PlotBox", {"plot"}, {}}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.what); });

TEST_F(PropertyMenus, EveryRowReadsAsOneAlphabeticalRun)
{
    wxMenu menu;
    menu.Append(wxID_ANY, "Set Properties");
    manager.BuildPropertyMenus(&menu, 0, AllPropertyBits, tqDisplayProperties(), 4, tqItemWeakPtr());
    std::vector<wxString> labels;
    for (size_t index = 0; index + 1 < menu.GetMenuItemCount(); ++index)
        labels.push_back(menu.FindItemByPosition(index)->GetItemLabelText());
    EXPECT_EQ(labels,
              (std::vector<wxString>{"Arrow Heads", "Axis Properties", "Congruence Style", "Fill Properties",
                                     "Line Properties", "Output Properties", "Pinned", "Point Properties",
                                     "Show Arrowheads", "Show Symbol", "Text Properties", "Tic/Arc Count"}));
    EXPECT_EQ(Labels(Submenu(menu, "Line Properties")),
              (std::vector<wxString>{"Line Color", "Line Style", "Line Thickness"}));
    EXPECT_EQ(Labels(Submenu(menu, "Output Properties")),
              (std::vector<wxString>{"Show Name", "Use Assumptions", "Use Intermediate Variables"}));
}

TEST_F(PropertyMenus, MechanicsAndExpressionsWordTheirRows)
{
    wxMenu mechanics;
    manager.BuildPropertyMenus(&mechanics, 0, AllPropertyBits, tqDisplayProperties(), 33, tqItemWeakPtr());
    ASSERT_NE(Submenu(mechanics, "Symbol Properties"), nullptr);
    EXPECT_EQ(Submenu(mechanics, "Point Properties"), nullptr);
    EXPECT_EQ(Labels(Submenu(mechanics, "Symbol Properties")),
              (std::vector<wxString>{"Point Color", "Symbol Size"}));
    // A size chosen for a mechanics object is labelled by its wording.
    Select({"point"});
    Choose(Submenu(*Submenu(mechanics, "Symbol Properties"), "Symbol Size"), "4");
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Symbol Size"}));

    wxMenu expression;
    manager.BuildPropertyMenus(&expression, 0, AllPropertyBits, tqDisplayProperties(), 5, tqItemWeakPtr());
    EXPECT_NE(Submenu(expression, "Show Expression"), nullptr);
    EXPECT_EQ(Submenu(expression, "Show Symbol"), nullptr);
}

TEST_F(PropertyMenus, TwoMeasurementsCheckYesInTheOutputMenus)
{
    Select({"distance", "distance2"});
    std::unique_ptr<wxMenu> menu = ContextMenu();
    wxMenu* output = Submenu(*menu, "Output Properties");
    ASSERT_NE(output, nullptr);
    for (const char* row : {"Show Name", "Use Assumptions", "Use Intermediate Variables"})
        EXPECT_EQ(Checked(Submenu(*output, row)), (std::vector<wxString>{"Yes"})) << row;
}

TEST_F(PropertyMenus, PastThePoolFreshIdsAreTakenAndTheNextMenuStartsAgain)
{
    tqColorDB* palette = tqColorDB::Get();
    for (int extra = 0; extra < 10; ++extra)
        palette->Add(wxColour(10 * extra, 1, 2));
    wxMenu menu;
    manager.BuildPropertyMenus(&menu, 0, AllPropertyBits, tqDisplayProperties(), 4, tqItemWeakPtr());
    std::vector<int> ids;
    std::function<void(wxMenu*)> collect = [&](wxMenu* from)
    {
        for (wxMenuItem* item : from->GetMenuItems())
            if (item->GetSubMenu() != nullptr)
                collect(item->GetSubMenu());
            else
                ids.push_back(item->GetId());
    };
    collect(&menu);
    const std::vector<int>& pool = CommandIdPool::Ids();
    ASSERT_GT(ids.size(), pool.size());
    std::vector<int> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "ids repeat within a menu";
    size_t fresh = 0;
    for (int id : ids)
        fresh += std::find(pool.begin(), pool.end(), id) == pool.end() ? 1 : 0;
    EXPECT_EQ(fresh, ids.size() - pool.size());
    EXPECT_EQ(manager.NextCommandId() == pool.front(), false);

    wxMenu next;
    manager.BuildPropertyMenus(&next, 0, PropertySelector(DP_PINNED), tqDisplayProperties(), 0,
                               tqItemWeakPtr());
    EXPECT_EQ(Submenu(next, "Pinned")->FindItemByPosition(0)->GetId(), pool.front());
}

TEST_F(PropertyMenus, AWidthOutsideTheListChecksNothingAndAChoiceSetsIt)
{
    tqDisplayProperties record = items["segment"]->GetDisplayProperties();
    record.SetLineWidth(7);
    items["segment"]->SetDisplayProperties(record);
    Select({"segment"});
    std::unique_ptr<wxMenu> menu = ContextMenu();
    wxMenu* thickness = Submenu(*Submenu(*menu, "Line Properties"), "Line Thickness");
    ASSERT_NE(thickness, nullptr);
    EXPECT_TRUE(Checked(thickness).empty());
    Choose(thickness, "5");
    EXPECT_EQ(items["segment"]->GetDisplayProperties().GetLineWidth(1), 5);
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Line Thickness"}));
    EXPECT_TRUE((*document)->IsModified());
    EXPECT_EQ(host.viewUpdates, 1);
}

TEST_F(PropertyMenus, AColourTheItemsShowAlreadyStoresNothing)
{
    Select({"circle"});
    const tqItemPtr circle = items["circle"];
    const wxColour shown = circle->GetDisplayProperties().GetFillColour(circle->GetCategory());
    tqColorDB::Get()->Add(shown);
    std::unique_ptr<wxMenu> menu = ContextMenu();
    (*document)->Modify(false);
    Choose(Submenu(*Submenu(*menu, "Fill Properties"), "Fill Color"),
           wxString::Format("(%d,%d,%d)", shown.Red(), shown.Green(), shown.Blue()));
    EXPECT_FALSE(circle->GetDisplayProperties().IsSet(PropertySelector(DP_FILL_COLOUR)));
    EXPECT_FALSE((*document)->IsModified());
    EXPECT_TRUE(NewEntries().empty());
    EXPECT_EQ(host.droppedTracing + host.droppedImages + host.viewUpdates, 0);
}

TEST_F(PropertyMenus, ALineColourGoesToEverySelectedItemInOneStep)
{
    Select({"circle", "segment"});
    std::unique_ptr<wxMenu> menu = ContextMenu();
    Choose(Submenu(*Submenu(*menu, "Line Properties"), "Line Color"), "(255,0,0)");
    EXPECT_EQ(items["circle"]->GetDisplayProperties().GetLineColour(29), *wxRED);
    EXPECT_EQ(items["segment"]->GetDisplayProperties().GetLineColour(1), *wxRED);
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Line Color"}));
    EXPECT_EQ(host.droppedTracing, 2);
}

TEST_F(PropertyMenus, ShowSymbolNoHidesItAndTheMenuThenChecksNo)
{
    Select({"distance"});
    std::unique_ptr<wxMenu> menu = ContextMenu();
    Choose(Submenu(*menu, "Show Symbol"), "No");
    EXPECT_TRUE(items["distance"]->GetDisplayProperties().GetHideSymbol(4));
    std::unique_ptr<wxMenu> again = ContextMenu();
    EXPECT_EQ(Checked(Submenu(*again, "Show Symbol")), (std::vector<wxString>{"No"}));
}

TEST_F(PropertyMenus, ShowNameComparesWithTheNameTheResultShows)
{
    const tqItemPtr distance = items["distance"];
    tqResultDisplayOptions options;
    ASSERT_TRUE(distance->GetResultDisplayOptions(options));
    // Not on the diagram: the name is shown whatever the byte says.
    options.Set(tqResultDisplayOptions::ShownOnDiagram, false);
    options.Set(tqResultDisplayOptions::ShowName, true);
    distance->SetResultDisplayOptions(options);
    EXPECT_TRUE(tqDisplayPropertiesMenuManager::ApplyShowName(distance, wxVariant(0L)));
    ASSERT_TRUE(distance->GetResultDisplayOptions(options));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::ShowName));
    EXPECT_TRUE(options.IsNameShown());
    EXPECT_FALSE(tqDisplayPropertiesMenuManager::ApplyShowName(distance, wxVariant(1L)));
    EXPECT_FALSE(tqDisplayPropertiesMenuManager::ApplyShowName(items["point"], wxVariant(0L)));
}

TEST_F(PropertyMenus, BoldTogglesEachItemFromItsOwnFontAndStoresTheFont)
{
    const tqItemPtr first = items["point"];
    const tqItemPtr second = items["segment"];
    tqDisplayProperties record = first->GetDisplayProperties();
    wxFont bold = record.GetTextFont(first->GetCategory());
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    record.SetTextFont(bold);
    first->SetDisplayProperties(record);
    ASSERT_FALSE(second->GetDisplayProperties().IsSet(PropertySelector(DP_TEXT_FONT)));
    ASSERT_LT(second->GetDisplayProperties().GetTextFont(1).GetWeight(), wxFONTWEIGHT_SEMIBOLD);
    for (const tqItemPtr& item : {first, second})
        EXPECT_TRUE(tqDisplayPropertiesMenuManager::ApplyTextStyle(item, wxVariant(92L)));
    EXPECT_EQ(first->GetDisplayProperties().GetTextFont(0).GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(second->GetDisplayProperties().GetTextFont(1).GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(second->GetDisplayProperties().IsSet(PropertySelector(DP_TEXT_FONT)));

    // The text-style entries are checked by the font.
    wxMenu menu;
    manager.BuildPropertyMenus(&menu, 0, PropertySelector(DP_TEXT_FONT), second->GetDisplayProperties(), 1,
                               tqItemWeakPtr());
    EXPECT_EQ(Checked(Submenu(*Submenu(menu, "Text Properties"), "Text Style")),
              (std::vector<wxString>{"Bold"}));
}

// The toolkit's check and radio entries carry no picture here: each colour
// is a plain entry whose picture ends in its swatch, and the current colour
// alone is marked.
TEST_F(PropertyMenus, ColourEntriesArePlainEntriesShowingTheirSwatch)
{
    tqDisplayProperties record;
    record.SetLineColour(*wxRED);
    wxMenu menu;
    manager.BuildPropertyMenus(&menu, 0, PropertySelector(DP_LINE_COLOUR), record, 1, tqItemWeakPtr());
    wxMenu* line = Submenu(*Submenu(menu, "Line Properties"), "Line Color");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetMenuItemCount(), size_t(tqColorDB::Get()->GetCount()));
    for (wxMenuItem* item : line->GetMenuItems())
    {
        const wxString label = item->GetItemLabelText();
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL) << label;
        int red = -1, green = -1, blue = -1;
        ASSERT_EQ(sscanf(label.utf8_str(), "(%d,%d,%d)", &red, &green, &blue), 3) << label;
        const wxBitmap bitmap = item->GetBitmap();
        ASSERT_TRUE(bitmap.IsOk()) << label;
        ASSERT_GE(bitmap.GetWidth(), SwatchWidth) << label;
        ASSERT_EQ(bitmap.GetHeight(), SwatchHeight) << label;
        const wxImage picture = bitmap.ConvertToImage();
        int other = 0;
        for (int y = 0; y < SwatchHeight; ++y)
            for (int x = picture.GetWidth() - SwatchWidth; x < picture.GetWidth(); ++x)
                if (picture.GetRed(x, y) != red || picture.GetGreen(x, y) != green || picture.GetBlue(x, y) != blue ||
                    (picture.HasAlpha() && picture.GetAlpha(x, y) != wxIMAGE_ALPHA_OPAQUE))
                    ++other;
        EXPECT_EQ(other, 0) << label << ": pixels of the swatch in another colour";
    }
    EXPECT_EQ(Checked(line), (std::vector<wxString>{"(255,0,0)"}));
}

TEST_F(PropertyMenus, OneColourPalettesAndUnlistedValuesCheckOnlyExactMatches)
{
    tqColorDB* palette = tqColorDB::Get();
    while (palette->GetCount() > 0)
        palette->RemoveAt(0);
    palette->Add(wxColour(10, 20, 30));
    tqDisplayProperties record;
    record.SetLineColour(wxColour(10, 20, 30, 200));
    record.SetPointColour(wxColour(10, 20, 30));
    record.SetTransparency(35);
    wxMenu menu;
    manager.BuildPropertyMenus(&menu, 0, AllPropertyBits, record, 0, tqItemWeakPtr());
    wxMenu* line = Submenu(*Submenu(menu, "Line Properties"), "Line Color");
    wxMenu* point = Submenu(*Submenu(menu, "Point Properties"), "Point Color");
    EXPECT_EQ(Labels(line), (std::vector<wxString>{"(10,20,30)"}));
    EXPECT_TRUE(Checked(line).empty());
    EXPECT_EQ(Checked(point), (std::vector<wxString>{"(10,20,30)"}));
    EXPECT_TRUE(Checked(Submenu(*Submenu(menu, "Fill Properties"), "Transparency")).empty());
}
