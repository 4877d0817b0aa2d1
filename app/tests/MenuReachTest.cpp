// Every command the draw view and the frame answer is an entry of the menu
// bar, and every entry of the menu bar reaches a handler: the menus are how a
// user finds the program's commands.

#include <gtest/gtest.h>

#include "app/tests/NewDocumentFrame.h"

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <set>
#include <string>

namespace
{
// Commands a user never starts from a menu, by their resource names' start
// or whole name, each with the reason.
struct Exception
{
    const char* name;
    bool prefix;
    const char* reason;
};
const Exception exceptions[] = {
    {"CURSOR_", true, "the arrow keys of the in-place formula editor"},
    {"TEST_", true, "the test menu's commands, there with the test switch only"},
    {"SYMBOL_", true, "the Symbols pane's buttons"},
    {"OPERATION_", true, "the Symbols pane's buttons"},
    {"LANGUAGE_", true, "the language menu is filled at start-up from the installed languages"},
};

// The toolkit's ids bound beside the one the Help menu carries.
const int alternativeHelpIds[] = {wxID_HELP, wxID_HELP_CONTEXT};

bool IsException(const std::string& name)
{
    for (const Exception& exception : exceptions)
        if (exception.prefix ? name.rfind(exception.name, 0) == 0 : name == exception.name)
            return true;
    return false;
}

// The resource name of a command id, from the names the program's tables and
// resources use; empty for a toolkit id.
std::string NameOf(int id, const std::map<int, std::string>& names)
{
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
}

// A handler's static event table, which the toolkit keeps to its classes:
// the member is reached through a class of its own, and called virtually.
struct EventTableOf : wxEvtHandler
{
    static const wxEventTable* Get(const wxEvtHandler* handler)
    {
        const wxEventTable* (wxEvtHandler::*table)() const = &EventTableOf::GetEventTable;
        return (handler->*table)();
    }
};

// The ids of one class's own event table that answer the event type.
std::set<int> IdsBound(const wxEventTable* table, wxEventType type)
{
    std::set<int> ids;
    for (const wxEventTableEntry* entry = table->entries; entry->m_fn != nullptr; ++entry)
        if (entry->m_eventType == type && entry->m_id != wxID_ANY)
        {
            // Resource ids are negative: a range is an entry with a last id.
            const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
            for (int id = entry->m_id; id <= last; ++id)
                ids.insert(id);
        }
    return ids;
}

// Whether a table of the class or of a class it derives from answers the
// command.
bool Answers(const wxEventTable* table, int id)
{
    for (; table != nullptr; table = table->baseTable)
        for (const wxEventTableEntry* entry = table->entries; entry->m_fn != nullptr; ++entry)
            if (entry->m_eventType == wxEVT_MENU &&
                (entry->m_id == id || (entry->m_lastId != wxID_ANY && entry->m_id <= id && id <= entry->m_lastId)))
                return true;
    return false;
}

void CollectItems(wxMenu* menu, std::vector<wxMenuItem*>& items)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        if (item->IsSubMenu())
            CollectItems(item->GetSubMenu(), items);
        else
            items.push_back(item);
    }
}

class MenuReach : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        // Every name a resource or table of the program gives an id.
        for (const char* name : {"TEST_SAVE_TO_DB", "TEST_LOAD_FROM_DB", "TEST_EDIT_FIGURE_CATEGORIES",
                                 "TEST_GEOMETRY_MODULE", "TEST_EVALUATE_EXPRESSION"})
            names[XRCID(name)] = name;
        for (const wxEventTable* table : {EventTableOf::Get(view), EventTableOf::Get(frame)})
            for (const wxEventTableEntry* entry = table->entries; entry->m_fn != nullptr; ++entry)
                if (entry->m_id != wxID_ANY && !names.count(entry->m_id))
                    names[entry->m_id] = ResourceName(entry->m_id);
        std::vector<wxMenuItem*> menuItems;
        wxMenuBar* bar = frame->GetMenuBar();
        for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
            CollectItems(bar->GetMenu(menu), menuItems);
        for (wxMenuItem* item : menuItems)
            items[item->GetId()] = item;
    }

    // The resource name whose id is the one given; empty for the toolkit's
    // own ids, which have no resource name.
    static std::string ResourceName(int id)
    {
        const wxString name = wxXmlResource::FindXRCIDById(id);
        return name.ToStdString();
    }

    std::map<int, std::string> names;
    std::map<int, wxMenuItem*> items;
};

TEST_F(MenuReach, EveryCommandOfTheViewAndTheFrameIsAMenuEntry)
{
    std::set<int> commands = IdsBound(EventTableOf::Get(view), wxEVT_MENU);
    for (int id : IdsBound(EventTableOf::Get(frame), wxEVT_MENU))
        commands.insert(id);
    // The pane toggles are bound when the frame is built.
    for (int id : {XRCID("VIEW_TOOL_PANEL_MAIN"), XRCID("VIEW_TOOL_PANEL_VARIABLES")})
        commands.insert(id);
    for (int id : alternativeHelpIds)
        commands.erase(id);
    ASSERT_GT(commands.size(), 150u);
    for (int id : commands)
    {
        const std::string name = NameOf(id, names).empty() ? ResourceName(id) : NameOf(id, names);
        if (IsException(name))
            continue;
        EXPECT_TRUE(items.count(id)) << (name.empty() ? std::to_string(id) : name) << " is in no menu";
    }
}

TEST_F(MenuReach, EveryMenuEntryReachesAHandler)
{
    ASSERT_FALSE(items.empty());
    wxDocManager* documents = frame->GetDocumentManager();
    for (const auto& [id, item] : items)
    {
        const std::string name = ResourceName(id);
        const bool answered = Answers(EventTableOf::Get(view), id) || Answers(EventTableOf::Get(frame), id) ||
                              Answers(EventTableOf::Get(documents), id) ||
                              !tqFrame::PaneNameOfToggle(id).empty() ||
                              // The document frame binds Exit itself, at run time.
                              id == wxID_EXIT ||
                              (id >= wxID_FILE1 && id <= wxID_FILE9);
        EXPECT_TRUE(answered) << (name.empty() ? item->GetItemLabelText().ToStdString() : name)
                              << " reaches no handler";
    }
}

// An entry the program disables says so through its update handler: opening
// the menus with and without a selection never leaves an entry whose state
// no handler decides disabled, and the toolkit's own checks never complain.
TEST_F(MenuReach, UpdatingEveryMenuDecidesEachEntryWithoutComplaint)
{
    std::vector<std::string> complaints;
    wxAssertHandler_t previous = wxSetAssertHandler(nullptr);
    static std::vector<std::string>* sink = nullptr;
    sink = &complaints;
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
        sink->push_back((file + ":" + std::to_string(line) + " " + cond + " " + msg).ToStdString());
    });
    wxMenuBar* bar = frame->GetMenuBar();
    const auto updateAll = [&] {
        for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
            bar->GetMenu(menu)->UpdateUI(frame->GetEventHandler());
        Settle();
    };
    updateAll();
    document->AddPoint(s_point(1, 1), ZRReal(0));
    document->SelectAll();
    document->SelectionChanged();
    updateAll();
    wxSetAssertHandler(previous);
    sink = nullptr;
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    // With a point selected the hide command is offered.
    EXPECT_TRUE(items.at(XRCID("VIEW_HIDE"))->IsEnabled());
}
} // namespace
