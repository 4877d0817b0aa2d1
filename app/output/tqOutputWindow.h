#pragma once

#include "app/wxAuiManagerEx.h"
#include "document/items/tqItem.h"
#include "view/core/tqOutputPane.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/scrolwin.h>

#include <map>
#include <memory>
#include <utility>

class tqDoc;
class tqValueBufferSet;

// The notebook under a figure with one page per result that asks for the
// output window, each showing the result as a formula. Not a window itself:
// it owns the notebook's bookkeeping and sits on the notebook's handler
// chain. The view talks to it through tqOutputPane and listens through
// Handler.
class tqOutputWindow : public wxEvtHandler, public tqOutputPane
{
public:
    // The view's side (the pane's listener).
    using Handler = tqOutputPane::Listener;

    // One result typeset on a scrollable page.
    class MeasurementPage : public wxScrolledWindow
    {
    public:
        // Told of a left click on the page.
        class Handler
        {
        public:
            virtual ~Handler() = default;
            virtual void OnPageClicked(const tqItemWeakPtr& item, int output) = 0;
        };

        MeasurementPage(wxWindow* parent, const tqItemWeakPtr& item, int output,
                        std::shared_ptr<tqItem::ItemLookup> lookup);

        void SetHandler(std::shared_ptr<Handler> handler) { this->handler = std::move(handler); }
        const tqItemWeakPtr& GetItem() const { return item; }
        int GetOutput() const { return output; }
        // The result's rectangle with its margin, as last painted.
        const wxRect& GetLayoutRect() const { return layoutRect; }

    private:
        void OnPaint(wxPaintEvent& event);
        void OnMouse(wxMouseEvent& event);

        tqItemWeakPtr item;
        int output;
        std::shared_ptr<tqItem::ItemLookup> lookup;
        std::shared_ptr<tqValueBufferSet> valueBuffers;
        std::shared_ptr<Handler> handler;
        wxBitmap buffer;
        wxRect layoutRect;

        wxDECLARE_EVENT_TABLE();
    };

    // The notebook of the pages; it tells its handler when it goes.
    class Notebook : public wxAuiNotebookEx
    {
    public:
        class Handler
        {
        public:
            virtual ~Handler() = default;
            virtual void OnNotebookDestroyed() = 0;
        };

        Notebook(wxWindow* parent, wxWindowID id);
        ~Notebook() override;

        void SetHandler(std::shared_ptr<Handler> handler) { this->handler = std::move(handler); }
        // The output window whose handler this is, taken off the chain when
        // the notebook goes.
        void SetOutputWindow(tqOutputWindow* window) { outputWindow = window; }

    private:
        std::shared_ptr<Handler> handler;
        tqOutputWindow* outputWindow = nullptr;
    };

    class MeasurementPageHandler;
    class NotebookHandler;

    tqOutputWindow(std::shared_ptr<tqItem::ItemLookup> lookup, wxWindow* parent, wxWindowID id);
    ~tqOutputWindow() override;

    // The output window of a view: it lives as long as its notebook, which
    // the view's page destroys. Start-up installs this as the view's maker.
    static tqOutputPane* MakeForView(wxWindow* page, tqDoc* document);

    void SetHandler(std::shared_ptr<Handler> handler) { listener = std::move(handler); }
    // Repaints the output's page, or adds one when its options ask for it.
    void ShowOutput(const tqItemWeakPtr& item, int output);
    // Brings the output's page forward without answering the page change.
    void SelectOutput(const tqItemWeakPtr& item, int output);
    // Deletes the pages of gone items and outputs and of outputs that no
    // longer ask for the window.
    void RemoveStalePages();
    // The tabs show the outputs' names as small formulas.
    void RebuildTabImages();

    // Null once the notebook was destroyed.
    Notebook* GetNotebook() const { return notebook; }
    // True without a notebook or without pages.
    bool IsEmpty() const;

    // The view's interface.
    wxWindow* GetWindow() override { return notebook; }
    void UpdateOnIdle() override { RemoveStalePages(); }
    void UpdateResultPage(const tqItemPtr& item, int result) override { ShowOutput(item, result); }
    void ShowResultPage(const tqItemPtr& item, int result) override { SelectOutput(item, result); }
    void RenameOutput(const wxString&, const wxString&) override { RebuildTabImages(); }
    void SetListener(std::shared_ptr<Listener> handler) override { SetHandler(std::move(handler)); }
    bool HasPages() const override { return !IsEmpty(); }

private:
    using PageKey = std::pair<tqItemWeakPtr, int>;
    struct KeyOrder
    {
        bool operator()(const PageKey& a, const PageKey& b) const;
    };

    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    // The page of the pair; an entry of a gone item is erased on the way.
    MeasurementPage* FindPage(const tqItemWeakPtr& item, int output);
    void ForgetPage(MeasurementPage* page);
    void EraseEntry(MeasurementPage* page);

    std::shared_ptr<tqItem::ItemLookup> lookup;
    std::shared_ptr<Handler> listener;
    std::shared_ptr<MeasurementPageHandler> pageHandler;
    std::shared_ptr<NotebookHandler> notebookHandler;
    Notebook* notebook = nullptr;
    std::map<PageKey, MeasurementPage*, KeyOrder> pages;
    bool busy = false;
    bool deleteWithNotebook = false;
};
