#include "repository/dialogs/tqImportNavigation.h"

wxString tqImportNavigation::CrumbLabel(const wxString& label)
{
    if (label.length() <= LongestCrumbLabel)
        return label;
    return label.Left(10) + "...";
}

tqImportNavigation::Place tqImportNavigation::TakeLastHistory()
{
    const Place last = LastHistory();
    if (history.size() > 1)
        history.pop_back();
    return last;
}

void tqImportNavigation::KeepFirstHistory()
{
    if (history.size() > 1)
        history.resize(1);
}

void tqImportNavigation::PushCrumb(const wxString& label, int kind, const Place& place)
{
    crumbs.push_back({CrumbLabel(label), kind, place});
}

void tqImportNavigation::PopCrumb()
{
    if (!crumbs.empty())
        crumbs.pop_back();
}

int tqImportNavigation::LinkKind(size_t index) const
{
    return index + 1 >= crumbs.size() ? InertLink : crumbs[index].kind;
}

size_t tqImportNavigation::StepsBackTo(const Place& place) const
{
    size_t steps = 0;
    for (size_t count = crumbs.size(); count >= 2 && !(crumbs[count - 1].place == place); --count)
        ++steps;
    return steps;
}
