#include "view/tests/CommandSupport.h"

#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"

#include <wx/cmdproc.h>

bool CommandFixture::Send(const char* name, wxEventType type)
{
    wxCommandEvent command(type, XRCID(name));
    command.SetEventObject(host.frame);
    const bool taken = host.frame->ProcessWindowEvent(command);
    Settle();
    return taken;
}

CommandFixture::State CommandFixture::Query(int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(host.frame);
    host.frame->ProcessWindowEvent(update);
    return {update.GetSetEnabled(), update.GetEnabled(), update.GetSetChecked(), update.GetChecked()};
}

int* CommandFixture::CountAtFrame(const char* name)
{
    counters.push_back(std::make_unique<int>(0));
    int* count = counters.back().get();
    host.frame->Bind(wxEVT_MENU, [count](wxCommandEvent&) { ++*count; }, XRCID(name));
    return count;
}

std::vector<wxString> CommandFixture::Steps()
{
    std::vector<wxString> names;
    const wxList& commands = Doc().GetCommandProcessor()->GetCommands();
    for (wxList::compatibility_iterator node = commands.GetFirst(); node; node = node->GetNext())
        names.push_back(static_cast<const wxCommand*>(node->GetData())->GetName());
    return names;
}

void CommandFixture::Select(const std::vector<tqItemPtr>& items)
{
    Doc().DeselectAll();
    for (const tqItemPtr& item : items)
        item->SetSelected(true);
    Doc().SelectionChanged();
}

tqItemPtr CommandFixture::Point(double x, double y)
{
    return Doc().AddPoint(s_point(x, y), 0.001).lock();
}

tqItemPtr CommandFixture::Segment(const tqItemPtr& a, const tqItemPtr& b)
{
    return Doc().AddLineSegment(a, b).lock();
}
