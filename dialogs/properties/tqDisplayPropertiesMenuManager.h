#pragma once

#include "document/items/tqItem.h"
#include "document/properties/tqDisplayProperties.h"

#include <cstddef>
#include <utility>
#include <vector>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/variant.h>

class tqDisplayPropertiesHost;

// What one entry of a property submenu stands for: the submenu's label, the
// entry's value (a long, or a colour) and the bit of its property.
class tqEventData : public wxObject
{
public:
    tqEventData(const wxString& label, const wxVariant& value, tqPropertyMask bits)
        : label(label), value(value), bits(bits)
    {
    }

    wxString label;
    wxVariant value;
    tqPropertyMask bits;
};

// The command ids the property submenus use, reserved once from the
// toolkit so that every menu reuses them from the start.
class CommandIdPool
{
public:
    static constexpr std::size_t Size = 150;
    static const std::vector<int>& Ids();
};

// Adds to the selection's context menu one submenu per display property
// every selected item has, each entry checked by the current value, and
// applies a chosen entry to every selected item as one undo step "Set %s".
// The view pushes it onto the main frame's chain of event handlers, where
// the menu's commands reach it.
class tqDisplayPropertiesMenuManager : public wxEvtHandler
{
public:
    tqDisplayPropertiesMenuManager();
    ~tqDisplayPropertiesMenuManager() override;

    // The view whose menu was built last; commands act on its document.
    void SetHost(tqDisplayPropertiesHost* host) { m_host = host; }
    tqDisplayPropertiesHost* GetHost() const { return m_host; }
    bool IsPushed() const { return m_pushed; }
    void SetPushed(bool pushed) { m_pushed = pushed; }

    // The properties common to the selection, as submenus inserted into
    // the menu from the position on; nothing without a live item.
    void AddPropertyMenus(wxMenu* menu, std::size_t position, const std::vector<tqItemWeakPtr>& selection);
    // The tree for the common properties, checked by the record and worded
    // by the category of the last selected item; single is the only
    // selected item, empty for several.
    void BuildPropertyMenus(wxMenu* menu, std::size_t position, tqPropertyMask common,
                            const tqDisplayProperties& record, int category, const tqItemWeakPtr& single);
    void OnPropertyCommand(wxCommandEvent& event);
    // The pool's ids in turn, then fresh ones, released with the menu.
    int NextCommandId();

    // The generic builders: one entry per value, checked where it equals
    // the current value; colours from the palette (null without one), each
    // a plain entry with its swatch, the current one marked beside it.
    wxMenu* BuildChoiceMenu(const wxString& label, const std::vector<int>& values,
                            const std::vector<wxString>& labels, int current, tqPropertyMask bits,
                            wxItemKind kind);
    wxMenu* BuildColourMenu(const wxString& label, const wxColour& current, tqPropertyMask bits);

    wxMenu* BuildLineThicknessMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildLineStyleMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildLineColourMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildFillStyleMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildFillColourMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildTransparencyMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildPointColourMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildPointSizeMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildTextColourMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildTextSizeMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildTextStyleMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildShowLabelsMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildSubdivisionsMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildUnitsMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildUseAssumptionsMenu(const wxString& label, const tqItemWeakPtr& single);
    wxMenu* BuildUseIntermediateVariablesMenu(const wxString& label, const tqItemWeakPtr& single);
    wxMenu* BuildShowNameMenu(const wxString& label, const tqItemWeakPtr& single);
    wxMenu* BuildArrowHeadsMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildTicCountMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildShowArrowheadsMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildPinnedMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildShowSymbolMenu(const wxString& label, const tqDisplayProperties& record, int category);
    wxMenu* BuildCongruenceStyleMenu(const wxString& label, const tqDisplayProperties& record, int category);

    // Each stores the value into the item when it differs from what the
    // item shows; true when it did.
    static bool ApplyFillStyle(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyLineWidth(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyLineStyle(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyArrowPlacement(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyLineColour(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyPointColour(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyFillColour(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyPointSize(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyTextColour(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyTextSize(const tqItemPtr& item, const wxVariant& value);
    // Toggles bold (92), italic (93) or underline (3) from the item's own
    // font and stores the font: always a change.
    static bool ApplyTextStyle(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyTransparency(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyTicCount(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyShowArrowheads(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyShowSymbol(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyPinned(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyAxisSubdivisions(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyAngleCongruenceStyle(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyAxisLabels(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyAxisUnits(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyShowName(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyUseAssumptions(const tqItemPtr& item, const wxVariant& value);
    static bool ApplyUseIntermediateVariables(const tqItemPtr& item, const wxVariant& value);

private:
    void BindEntry(int id, tqEventData* data);
    // Unbinds the previous menu's entries and releases its fresh ids.
    void ReleaseMenu();

    tqDisplayPropertiesHost* m_host = nullptr;
    bool m_pushed = false;
    std::size_t m_nextIdIndex = 0;
    std::vector<std::pair<int, tqEventData*>> m_bindings;
    std::vector<int> m_freshIds;
};
