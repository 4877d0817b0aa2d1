#pragma once

#include "document/items/tqItem.h"

#include <functional>
#include <memory>
#include <wx/string.h>

class tqDoc;
class wxWindow;

// The output pane under the canvas that lists a document's results. The
// shell makes it (its window lives above the view); a child of the view's
// page, which owns and destroys it.
class tqOutputPane
{
public:
    // What the pane asks of its view.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // The user picked the page of the item's output.
        virtual void OnOutputActivated(const tqItemWeakPtr& item, int output) = 0;
        // The selection is to be cleared.
        virtual void OnRefresh() = 0;
        // The last page is gone.
        virtual void OnHide() = 0;
        // The first page arrived.
        virtual void OnShow() = 0;
    };

    virtual ~tqOutputPane() = default;

    virtual void SetListener(std::shared_ptr<Listener> listener);
    // Whether there is a page to show.
    virtual bool HasPages() const;

    virtual wxWindow* GetWindow() = 0;
    // Called at idle time to bring the pages up to date.
    virtual void UpdateOnIdle() = 0;
    // Brings the page of one of the item's results up to date.
    virtual void UpdateResultPage(const tqItemPtr& item, int result);
    // Brings the page of one of the item's results to the front, when there
    // is one.
    virtual void ShowResultPage(const tqItemPtr& item, int result);
    // Shows the output under its new name.
    virtual void RenameOutput(const wxString& output, const wxString& name);
};

// Makes the output pane of a new view; until the shell installs a maker,
// views have no pane.
class tqOutputPaneFactory
{
public:
    using Maker = std::function<tqOutputPane*(wxWindow* parent, tqDoc* document)>;

    static void Install(Maker maker);
    // Null without a maker.
    static tqOutputPane* Create(wxWindow* parent, tqDoc* document);
};
