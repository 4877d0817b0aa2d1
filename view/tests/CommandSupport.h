#pragma once

#include "document/items/tqItemVisitor.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/modalhook.h>
#include <wx/xrc/xmlres.h>

#include <vector>

// A view whose frame hands commands to the document manager and the active
// view, as the program's main frame does; commands are sent and their
// states asked for through that frame.
class CommandFixture : public ViewFixture
{
protected:
    CommandFixture() : ViewFixture(true) {}

    tqDoc& Doc() { return *view->GetDoc(); }
    tqItemPtr Point(double x, double y);
    tqItemPtr Segment(const tqItemPtr& a, const tqItemPtr& b);
    tqItemPtr Segment(double x1, double y1, double x2, double y2) { return Segment(Point(x1, y1), Point(x2, y2)); }
    // The document's items of the class, in drawing order.
    template <class Item> std::vector<std::shared_ptr<Item>> ItemsOfKind()
    {
        struct Collecting : tqItemVisitor
        {
            void VisitItem(tqItem&, const tqItemWeakPtr& self) override
            {
                if (auto item = std::dynamic_pointer_cast<Item>(self.lock()))
                    items.push_back(item);
            }
            std::vector<std::shared_ptr<Item>> items;
        } collecting;
        Doc().VisitItems(collecting, tqDoc::DrawOrder);
        return collecting.items;
    }
    // The command as a menu item (or, with the type, a panel's button)
    // sends it; true when any handler took it.
    bool Send(const char* name, wxEventType type = wxEVT_MENU);
    // The state the update-UI handlers give the command.
    struct State
    {
        bool enabledSet = false;
        bool enabled = false;
        bool checkedSet = false;
        bool checked = false;
    };
    State Query(const char* name) { return Query(XRCID(name)); }
    State Query(int id);
    bool Enabled(const char* name)
    {
        const State state = Query(name);
        return state.enabledSet && state.enabled;
    }
    // Counts the commands of the id that reach the frame's own handlers.
    int* CountAtFrame(const char* name);
    // The names of the recorded undo steps, oldest first.
    std::vector<wxString> Steps();
    void Select(const std::vector<tqItemPtr>& items);

private:
    std::vector<std::unique_ptr<int>> counters;
};

// A mode that keeps the character, operation and delete events it gets.
class RecordingMode : public TestMode
{
public:
    using TestMode::TestMode;
    void OnChar(wxKeyEvent& event) override { characters.push_back(event); }
    void OnOperation(wxCommandEvent& event) override { operations.push_back(event.GetId()); }
    bool OnDelete(wxCommandEvent&) override
    {
        ++deletes;
        return takesDelete;
    }

    std::vector<wxKeyEvent> characters;
    std::vector<int> operations;
    int deletes = 0;
    bool takesDelete = false;
};

// Counts the dialogs that would be shown, answering each at once.
class CountingDialogHook : public wxModalDialogHook
{
public:
    explicit CountingDialogHook(int& shown) : shown(&shown) { Register(); }
    ~CountingDialogHook() override { Unregister(); }

protected:
    int Enter(wxDialog*) override
    {
        ++*shown;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    int* shown;
};
