#include "dialogs/properties/tqDisplayPropertiesMenuManager.h"

#include "dialogs/properties/ItemPropertyMask.h"
#include "dialogs/properties/tqDisplayPropertiesHost.h"
#include "document/core/tqCatalogueFormat.h"
#include "document/core/tqDoc.h"
#include "document/undo/tqDocUndo.h"

#include <functional>
#include <map>
#include <set>
#include <wx/intl.h>
#include <wx/windowid.h>

namespace
{
bool HasOutputMenus(int category)
{
    return category == DC_CALCULATION || category == DC_MECHANICS_OUTPUT;
}

// Submenus by their translated label, in the order of the labels' code
// units.
using MenuMap = std::map<wxString, wxMenu*>;

void InsertSubmenus(wxMenu* into, std::size_t position, MenuMap& menus)
{
    for (auto& [label, submenu] : menus)
        into->Insert(position++, wxID_ANY, label, submenu, wxEmptyString);
    menus.clear();
}

// What a change of one property records besides the change itself.
enum class Effect
{
    Plain,
    Appearance,
    Transparency
};

struct ApplyRow
{
    int bit;
    bool (*apply)(const tqItemPtr&, const wxVariant&);
    Effect effect;
};
} // namespace

const std::vector<int>& CommandIdPool::Ids()
{
    static const std::vector<int> ids = []
    {
        std::vector<int> reserved;
        for (std::size_t index = 0; index < Size; ++index)
            reserved.push_back(wxIdManager::ReserveId());
        return reserved;
    }();
    return ids;
}

tqDisplayPropertiesMenuManager::tqDisplayPropertiesMenuManager()
{
    CommandIdPool::Ids();
}

tqDisplayPropertiesMenuManager::~tqDisplayPropertiesMenuManager()
{
    ReleaseMenu();
}

int tqDisplayPropertiesMenuManager::NextCommandId()
{
    const std::vector<int>& pool = CommandIdPool::Ids();
    if (m_nextIdIndex < pool.size())
        return pool[m_nextIdIndex++];
    const int fresh = wxIdManager::ReserveId();
    m_freshIds.push_back(fresh);
    return fresh;
}

void tqDisplayPropertiesMenuManager::BindEntry(int id, tqEventData* data)
{
    Bind(wxEVT_MENU, &tqDisplayPropertiesMenuManager::OnPropertyCommand, this, id, id, data);
    m_bindings.emplace_back(id, data);
}

// Unbinding deletes the entry's data with the binding.
void tqDisplayPropertiesMenuManager::ReleaseMenu()
{
    for (const auto& [id, data] : m_bindings)
        Unbind(wxEVT_MENU, &tqDisplayPropertiesMenuManager::OnPropertyCommand, this, id, id, data);
    m_bindings.clear();
    for (int id : m_freshIds)
        wxIdManager::UnreserveId(id);
    m_freshIds.clear();
}

void tqDisplayPropertiesMenuManager::AddPropertyMenus(wxMenu* menu, std::size_t position,
                                                      const std::vector<tqItemWeakPtr>& selection)
{
    tqPropertyMask common = AllPropertyBits;
    int category = -1;
    tqDisplayProperties record;
    for (const tqItemWeakPtr& weak : selection)
        if (const tqItemPtr item = weak.lock())
        {
            common &= ItemPropertyMask(*item);
            record = item->GetDisplayProperties();
            category = item->GetCategory();
        }
    if (category < 0)
        return;
    BuildPropertyMenus(menu, position, common, record, category,
                       selection.size() == 1 ? selection.front() : tqItemWeakPtr());
}

void tqDisplayPropertiesMenuManager::BuildPropertyMenus(wxMenu* menu, std::size_t position,
                                                        tqPropertyMask common,
                                                        const tqDisplayProperties& record, int category,
                                                        const tqItemWeakPtr& single)
{
    ReleaseMenu();
    m_nextIdIndex = 0;
    MenuMap entries;
    MenuMap groups;
    const auto has = [common](int bit) { return (common & PropertySelector(bit)) != 0; };
    using Builder =
        wxMenu* (tqDisplayPropertiesMenuManager::*)(const wxString&, const tqDisplayProperties&, int);
    const auto entry = [&](const char* label, bool condition, Builder builder)
    {
        if (!condition)
            return;
        const wxString translated = wxGetTranslation(label);
        entries[translated] = (this->*builder)(translated, record, category);
    };
    const auto group = [&](const char* label, bool condition)
    {
        if (!condition)
            return;
        auto* grouped = new wxMenu();
        InsertSubmenus(grouped, 0, entries);
        groups[wxGetTranslation(label)] = grouped;
    };
    using T = tqDisplayPropertiesMenuManager;
    entry("Line Thickness", has(DP_LINE_WIDTH), &T::BuildLineThicknessMenu);
    entry("Line Style", has(DP_LINE_STYLE), &T::BuildLineStyleMenu);
    entry("Line Color", has(DP_LINE_COLOUR), &T::BuildLineColourMenu);
    group("Line Properties", (common & tqPropertyBlock::Line) != 0);
    entry("Fill Style", has(DP_FILL_STYLE), &T::BuildFillStyleMenu);
    entry("Fill Color", has(DP_FILL_COLOUR), &T::BuildFillColourMenu);
    entry("Transparency", has(DP_TRANSPARENCY), &T::BuildTransparencyMenu);
    group("Fill Properties", (common & tqPropertyBlock::Fill) != 0);
    const bool symbols = category == DC_MECHANICS_INPUT;
    entry("Point Color", has(DP_POINT_COLOUR), &T::BuildPointColourMenu);
    entry(symbols ? "Symbol Size" : "Point Size", has(DP_POINT_SIZE), &T::BuildPointSizeMenu);
    group(symbols ? "Symbol Properties" : "Point Properties", (common & tqPropertyBlock::Point) != 0);
    entry("Text Color", has(DP_TEXT_COLOUR), &T::BuildTextColourMenu);
    entry("Text Size", has(DP_TEXT_FONT), &T::BuildTextSizeMenu);
    entry("Text Style", has(DP_TEXT_FONT), &T::BuildTextStyleMenu);
    group("Text Properties", (common & tqPropertyBlock::Text) != 0);
    entry("Show Labels", has(DP_AXIS_LABELS), &T::BuildShowLabelsMenu);
    entry("Subdivisions", has(DP_AXIS_SUBDIVISIONS), &T::BuildSubdivisionsMenu);
    entry("Units", has(DP_AXIS_UNITS), &T::BuildUnitsMenu);
    group("Axis Properties", (common & tqPropertyBlock::Axis) != 0);
    if (HasOutputMenus(category))
    {
        using OutputBuilder = wxMenu* (T::*)(const wxString&, const tqItemWeakPtr&);
        for (const auto& [label, builder] :
             {std::pair<const char*, OutputBuilder>{"Use Assumptions", &T::BuildUseAssumptionsMenu},
              {"Use Intermediate Variables", &T::BuildUseIntermediateVariablesMenu},
              {"Show Name", &T::BuildShowNameMenu}})
        {
            const wxString translated = wxGetTranslation(label);
            entries[translated] = (this->*builder)(translated, single);
        }
        group("Output Properties", true);
    }
    entry("Arrow Heads", has(DP_ARROW_PLACEMENT), &T::BuildArrowHeadsMenu);
    entry("Tic/Arc Count", has(DP_TIC_COUNT), &T::BuildTicCountMenu);
    entry("Show Arrowheads", has(DP_SHOW_ARROWHEADS), &T::BuildShowArrowheadsMenu);
    entry("Pinned", has(DP_PINNED), &T::BuildPinnedMenu);
    entry(category == DC_EXPRESSION ? "Show Expression" : "Show Symbol", has(DP_HIDE_SYMBOL),
          &T::BuildShowSymbolMenu);
    entry("Congruence Style", has(DP_ANGLE_CONGRUENCE_STYLE), &T::BuildCongruenceStyleMenu);
    for (auto& [label, grouped] : groups)
    {
        if (!entries.emplace(label, grouped).second)
            delete grouped;
    }
    // A colour row without a palette is a plain entry.
    for (auto it = entries.begin(); it != entries.end();)
    {
        if (it->second == nullptr)
        {
            menu->Insert(position++, wxID_ANY, it->first);
            it = entries.erase(it);
        }
        else
            ++it;
    }
    InsertSubmenus(menu, position, entries);
}

void tqDisplayPropertiesMenuManager::OnPropertyCommand(wxCommandEvent& event)
{
    tqDoc* document = m_host != nullptr ? m_host->GetDoc() : nullptr;
    const auto* data = dynamic_cast<const tqEventData*>(event.GetEventUserData());
    if (document == nullptr || data == nullptr)
        return;
    const std::vector<tqItemWeakPtr> selection = document->GetSelectedItems();
    if (selection.empty())
        return;
    tqDocUndo step(document, wxString::Format(CatalogueFormat("Set %s"), data->label));
    static const ApplyRow rows[] = {
        {DP_FILL_STYLE, &ApplyFillStyle, Effect::Appearance},
        {DP_LINE_WIDTH, &ApplyLineWidth, Effect::Appearance},
        {DP_LINE_STYLE, &ApplyLineStyle, Effect::Appearance},
        {DP_ARROW_PLACEMENT, &ApplyArrowPlacement, Effect::Appearance},
        {DP_LINE_COLOUR, &ApplyLineColour, Effect::Appearance},
        {DP_POINT_COLOUR, &ApplyPointColour, Effect::Appearance},
        {DP_FILL_COLOUR, &ApplyFillColour, Effect::Appearance},
        {DP_POINT_SIZE, &ApplyPointSize, Effect::Appearance},
        {DP_TEXT_COLOUR, &ApplyTextColour, Effect::Plain},
        {DP_TEXT_FONT, nullptr, Effect::Plain},
        {DP_TRANSPARENCY, &ApplyTransparency, Effect::Transparency},
        {DP_TIC_COUNT, &ApplyTicCount, Effect::Plain},
        {DP_SHOW_ARROWHEADS, &ApplyShowArrowheads, Effect::Plain},
        {DP_HIDE_SYMBOL, &ApplyShowSymbol, Effect::Plain},
        {DP_PINNED, &ApplyPinned, Effect::Plain},
        {DP_AXIS_SUBDIVISIONS, &ApplyAxisSubdivisions, Effect::Plain},
        {DP_ANGLE_CONGRUENCE_STYLE, &ApplyAngleCongruenceStyle, Effect::Plain},
        {DP_AXIS_LABELS, &ApplyAxisLabels, Effect::Plain},
        {DP_AXIS_UNITS, &ApplyAxisUnits, Effect::Plain},
    };
    bool changed = false;
    bool outputChanged = false;
    std::vector<tqItemPtr> appearance;
    std::vector<tqItemPtr> transparency;
    for (const tqItemWeakPtr& weak : selection)
    {
        const tqItemPtr item = weak.lock();
        if (!item)
            continue;
        for (const ApplyRow& row : rows)
        {
            if ((data->bits & PropertySelector(row.bit)) == 0)
                continue;
            auto apply = row.apply;
            if (row.bit == DP_TEXT_FONT)
                apply = data->label == wxGetTranslation("Text Size")    ? &ApplyTextSize
                        : data->label == wxGetTranslation("Text Style") ? &ApplyTextStyle
                                                                        : nullptr;
            if (apply != nullptr && apply(item, data->value))
            {
                changed = true;
                if (row.effect != Effect::Plain)
                    appearance.push_back(item);
                if (row.effect == Effect::Transparency)
                    transparency.push_back(item);
            }
            break;
        }
        if (HasOutputMenus(item->GetCategory()))
        {
            auto apply = data->label == wxGetTranslation("Use Intermediate Variables")
                             ? &ApplyUseIntermediateVariables
                         : data->label == wxGetTranslation("Show Name")       ? &ApplyShowName
                         : data->label == wxGetTranslation("Use Assumptions") ? &ApplyUseAssumptions
                                                                              : nullptr;
            if (apply != nullptr && apply(item, data->value))
                changed = outputChanged = true;
        }
    }
    if (!changed)
        return;
    if (outputChanged)
        document->UpdateSymbolicResults(true);
    document->Modify(true);
    for (const tqItemPtr& item : appearance)
        m_host->DropEnvelopesTracing(item);
    for (const tqItemPtr& item : transparency)
        m_host->DropItemBuffer(item);
    m_host->UpdateAllViews();
    step.unchanged = false;
}
