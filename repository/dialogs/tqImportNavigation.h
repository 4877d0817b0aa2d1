#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/string.h>

// Where the import dialog is and how it got there, without any window: the
// history of shown pages as (local id, remote id) pairs, the search key
// counter and the last search term, the stack of pages with their stale
// flags, the breadcrumb trail's labels, kinds and pairs, and the flags that
// the event loop clears (busy, needsLayout) or the modal run sets (shown).
// The dialog drives it; the page area and the breadcrumb trail mirror its
// pages and crumbs one for one, so that its rules hold whether or not the
// windows exist.
class tqImportNavigation
{
public:
    // A category named in both stores; -1 where the store does not hold it,
    // (0, 0) for the root.
    struct Place
    {
        int32_t localId = 0;
        int32_t remoteId = 0;
        bool operator==(const Place& other) const = default;
    };

    // A breadcrumb: its shown label, the link kind it takes once another
    // crumb follows it, and the category it names.
    struct Crumb
    {
        wxString label;
        int kind = 0;
        Place place;
    };

    // Link kinds of the trail: back to this crumb, or inert.
    static constexpr int ReturnLink = 2;
    static constexpr int InertLink = 3;
    // History entries from this local id up name search result pages;
    // category ids stay below it.
    static constexpr int32_t FirstSearchKey = 100000;
    // The longest label a crumb shows whole.
    static constexpr size_t LongestCrumbLabel = 13;

    static bool IsSearchKey(int32_t localId) { return localId >= FirstSearchKey; }
    // A label longer than 13 characters becomes its first 10 and "...".
    static wxString CrumbLabel(const wxString& label);

    // History.
    void PushHistory(const Place& place) { history.push_back(place); }
    // The last entry, removed when it is not the only one; the root when the
    // history is empty.
    Place TakeLastHistory();
    Place LastHistory() const { return history.empty() ? Place{} : history.back(); }
    void KeepFirstHistory();
    // Whether the page on top shows search results.
    bool OnSearchPage() const { return !history.empty() && IsSearchKey(history.back().localId); }
    // The next search's key; the counter moves on.
    int32_t NextSearchKey() { return searchCounter++; }

    // Pages: one stale flag each, false once the page must be fetched again.
    void PushPage() { pageValid.push_back(true); }
    size_t PageCount() const { return pageValid.size(); }
    // Whether a page may be dropped: two or more, or forced with one.
    bool CanPopPage(bool force) const { return pageValid.size() >= 2 || (force && !pageValid.empty()); }
    void PopPage() { pageValid.pop_back(); }
    void KeepFirstPage() { pageValid.resize(pageValid.empty() ? 0 : 1); }
    void FlagAllStale() { pageValid.assign(pageValid.size(), false); }
    bool TopStale() const { return !pageValid.empty() && !pageValid.back(); }

    // The trail.
    void PushCrumb(const wxString& label, int kind, const Place& place);
    void PopCrumb();
    // The kind of link crumb i is: the last one is inert.
    int LinkKind(size_t index) const;
    // How many steps back a click on a crumb naming the place goes: while
    // two or more crumbs remain and the last names another place.
    size_t StepsBackTo(const Place& place) const;

    std::vector<Place> history;
    int32_t searchCounter = FirstSearchKey;
    wxString lastSearchTerm;
    std::vector<bool> pageValid;
    std::vector<Crumb> crumbs;
    // Set while a navigation runs, cleared at the next idle event; commands
    // that find it set do nothing.
    bool busy = false;
    // Set by a size event, consumed at the next idle event.
    bool needsLayout = false;
    // Set just before the modal run; store failures before it make the run
    // give up instead of ending the dialog.
    bool shown = false;
};
