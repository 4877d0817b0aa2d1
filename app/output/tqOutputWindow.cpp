#include "app/output/tqOutputWindow.h"

#include "document/core/tqDoc.h"
#include "document/properties/tqDisplayProperties.h"
#include "render/context/bzDC.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/labels/tqResultImage.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <vector>

namespace
{
// The display category whose defaults give the highlight's colour and margin.
constexpr int HighlightCategory = 7;
constexpr int TabImageWidth = 32;
constexpr int TabImageHeight = 16;
constexpr int ScrollStep = 20;

bool AsksForWindow(const tqItemPtr& item, int output)
{
    if (!item || output < 0 || output >= item->GetResultCount())
        return false;
    return item->GetResultAt(output).displayOptions.IsShownInOutputWindow();
}
}

class tqOutputWindow::MeasurementPageHandler : public tqOutputWindow::MeasurementPage::Handler
{
public:
    explicit MeasurementPageHandler(tqOutputWindow* window) : window(window) {}

    void OnPageClicked(const tqItemWeakPtr& item, int output) override
    {
        const tqItemPtr clicked = item.lock();
        if (window->listener && clicked && !clicked->IsSelected())
            window->listener->OnOutputActivated(item, output);
    }

private:
    tqOutputWindow* window;
};

class tqOutputWindow::NotebookHandler : public tqOutputWindow::Notebook::Handler
{
public:
    explicit NotebookHandler(tqOutputWindow* window) : window(window) {}

    void OnNotebookDestroyed() override
    {
        window->notebook = nullptr;
        if (window->deleteWithNotebook)
            delete window;
    }

private:
    tqOutputWindow* window;
};

// The page.

wxBEGIN_EVENT_TABLE(tqOutputWindow::MeasurementPage, wxScrolledWindow)
    EVT_PAINT(tqOutputWindow::MeasurementPage::OnPaint)
    EVT_MOUSE_EVENTS(tqOutputWindow::MeasurementPage::OnMouse)
wxEND_EVENT_TABLE()

tqOutputWindow::MeasurementPage::MeasurementPage(wxWindow* parent, const tqItemWeakPtr& item, int output,
                                                  std::shared_ptr<tqItem::ItemLookup> lookup)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel"),
      item(item), output(output), lookup(std::move(lookup)), valueBuffers(std::make_shared<tqValueBufferSet>(nullptr))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(ScrollStep, ScrollStep);
}

void tqOutputWindow::MeasurementPage::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    if (!lookup)
        return;
    DoPrepareDC(paint);
    const tqItemPtr shown = item.lock();
    if (!shown || output >= shown->GetResultCount())
    {
        paint.SetBackground(*wxWHITE_BRUSH);
        paint.Clear();
        return;
    }
    // 1. The margin and highlight come from the category's defaults.
    const tqDisplayProperties defaults;
    const int margin = defaults.GetLineWidth(HighlightCategory);
    const bool highlighted = shown->IsSelected();
    const tqResult result = shown->GetResultAt(output);
    DrawAttributes attributes = MakeTextStyle(shown.get(), nullptr);
    attributes.mode = shown->GetCalculationMode();
    const tqResultImage label;
    // 2. Measure the typeset result placed at (margin, margin).
    wxBitmap measureBitmap(1, 1);
    wxMemoryDC measureDC(measureBitmap);
    bzDC measure(&measureDC);
    measure.SetValueBuffers(valueBuffers);
    wxRect laidOut = label.GetLabelRect(&measure, result, wxPoint(margin, margin), attributes, LABEL_OUTPUT_WINDOW);
    measureDC.SelectObject(wxNullBitmap);
    laidOut.Inflate(margin);
    const wxSize client = GetClientSize();
    wxRect area = laidOut;
    area.Union(wxRect(CalcUnscrolledPosition(wxPoint(0, 0)), client));
    // 3. Draw into the buffer on white.
    buffer.Create(std::max(area.GetRight() + 1, 1), std::max(area.GetBottom() + 1, 1));
    wxMemoryDC bufferDC(buffer);
    bufferDC.SetBackground(*wxWHITE_BRUSH);
    bufferDC.Clear();
    if (highlighted)
    {
        bufferDC.SetPen(*wxTRANSPARENT_PEN);
        bufferDC.SetBrush(wxBrush(defaults.GetLineColour(HighlightCategory)));
        bufferDC.DrawRoundedRectangle(laidOut, margin);
    }
    bzDC drawing(&bufferDC);
    drawing.SetValueBuffers(valueBuffers);
    label.DrawLabel(&drawing, result, wxPoint(margin, margin), attributes, LABEL_OUTPUT_WINDOW);
    bufferDC.SelectObject(wxNullBitmap);
    paint.DrawBitmap(buffer, 0, 0);
    // 4. A result wider or taller than the page scrolls.
    if (laidOut != layoutRect)
    {
        layoutRect = laidOut;
        SetVirtualSize(layoutRect.GetWidth(), layoutRect.GetHeight());
    }
}

void tqOutputWindow::MeasurementPage::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    if (event.LeftDown() && handler)
        handler->OnPageClicked(item, output);
}

// The notebook.

tqOutputWindow::Notebook::Notebook(wxWindow* parent, wxWindowID id)
    : wxAuiNotebookEx(parent, id, wxDefaultPosition, wxDefaultSize, wxAUI_NB_DEFAULT_STYLE)
{
}

tqOutputWindow::Notebook::~Notebook()
{
    if (outputWindow && GetEventHandler() == outputWindow)
        PopEventHandler();
    if (handler)
        handler->OnNotebookDestroyed();
}

// The output window.

tqOutputWindow::tqOutputWindow(std::shared_ptr<tqItem::ItemLookup> lookup, wxWindow* parent, wxWindowID id)
    : lookup(std::move(lookup)), pageHandler(std::make_shared<MeasurementPageHandler>(this)),
      notebookHandler(std::make_shared<NotebookHandler>(this))
{
    notebook = new Notebook(parent, id);
    notebook->Hide();
    notebook->SetHandler(notebookHandler);
    notebook->SetOutputWindow(this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &tqOutputWindow::OnPageChanged, this, id);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &tqOutputWindow::OnPageClose, this, id);
    notebook->PushEventHandler(this);
}

tqOutputWindow::~tqOutputWindow()
{
    if (notebook)
    {
        notebook->SetHandler(nullptr);
        notebook->SetOutputWindow(nullptr);
        if (notebook->GetEventHandler() == this)
            notebook->PopEventHandler();
    }
}

tqOutputPane* tqOutputWindow::MakeForView(wxWindow* page, tqDoc* document)
{
    if (!document)
        return nullptr;
    auto* window = new tqOutputWindow(document->MakeItemLookup(), page, XRCID("VIEW_OUTPUT_NOTEBOOK"));
    window->deleteWithNotebook = true;
    return window;
}

bool tqOutputWindow::KeyOrder::operator()(const PageKey& a, const PageKey& b) const
{
    if (a.first.owner_before(b.first))
        return true;
    if (b.first.owner_before(a.first))
        return false;
    return a.second < b.second;
}

tqOutputWindow::MeasurementPage* tqOutputWindow::FindPage(const tqItemWeakPtr& item, int output)
{
    const auto found = pages.find(PageKey(item, output));
    if (found == pages.end())
        return nullptr;
    if (found->first.first.expired())
    {
        pages.erase(found);
        return nullptr;
    }
    return found->second;
}

bool tqOutputWindow::IsEmpty() const
{
    return !notebook || notebook->GetPageCount() == 0;
}

void tqOutputWindow::ShowOutput(const tqItemWeakPtr& item, int output)
{
    const tqItemPtr shown = item.lock();
    if (!notebook || !shown)
        return;
    if (MeasurementPage* page = FindPage(item, output))
    {
        page->Refresh(false);
        return;
    }
    if (!AsksForWindow(shown, output))
        return;
    auto* page = new MeasurementPage(notebook, item, output, lookup);
    const bool wasEmpty = IsEmpty();
    page->SetHandler(pageHandler);
    busy = true;
    pages[PageKey(item, output)] = page;
    notebook->AddPageWithImage(page, wxEmptyString, shown->IsSelected(), -1);
    busy = false;
    RebuildTabImages();
    if (wasEmpty && !IsEmpty() && listener)
        listener->OnShow();
}

void tqOutputWindow::SelectOutput(const tqItemWeakPtr& item, int output)
{
    MeasurementPage* page = notebook ? FindPage(item, output) : nullptr;
    if (!page)
        return;
    const int index = notebook->GetPageIndex(page);
    if (index == wxNOT_FOUND || index == notebook->GetSelection())
        return;
    busy = true;
    notebook->SetSelection(index);
    busy = false;
}

void tqOutputWindow::RemoveStalePages()
{
    for (auto entry = pages.begin(); entry != pages.end();)
        entry = entry->first.first.expired() ? pages.erase(entry) : std::next(entry);
    if (!notebook)
        return;
    std::vector<size_t> stale;
    for (size_t index = 0; index < notebook->GetPageCount(); ++index)
    {
        auto* page = dynamic_cast<MeasurementPage*>(notebook->GetPage(index));
        if (!page || AsksForWindow(page->GetItem().lock(), page->GetOutput()))
            continue;
        EraseEntry(page);
        stale.push_back(index);
    }
    if (stale.empty())
        return;
    for (auto index = stale.rbegin(); index != stale.rend(); ++index)
    {
        busy = true;
        notebook->DeletePage(*index);
        busy = false;
    }
    RebuildTabImages();
    if (IsEmpty() && listener)
        listener->OnHide();
}

void tqOutputWindow::EraseEntry(MeasurementPage* page)
{
    for (auto entry = pages.begin(); entry != pages.end(); ++entry)
        if (entry->second == page)
        {
            pages.erase(entry);
            return;
        }
}

void tqOutputWindow::ForgetPage(MeasurementPage* page)
{
    EraseEntry(page);
    if (const tqItemPtr item = page->GetItem().lock())
    {
        tqResultDisplayOptions options;
        if (item->GetResultDisplayOptions(options))
        {
            options.SetShownInOutputWindow(false);
            item->SetResultDisplayOptions(options);
        }
    }
}

void tqOutputWindow::RebuildTabImages()
{
    if (!notebook)
        return;
    const size_t count = notebook->GetPageCount();
    auto* images = new wxImageList(TabImageWidth, TabImageHeight, true, static_cast<int>(count));
    std::vector<int> pageImages(count, -1);
    for (size_t index = 0; index < count; ++index)
    {
        wxBitmap bitmap(TabImageWidth, TabImageHeight);
        auto* page = dynamic_cast<MeasurementPage*>(notebook->GetPage(index));
        const tqItemPtr item = page ? page->GetItem().lock() : nullptr;
        if (item && page->GetOutput() < item->GetResultCount())
            DrawNameFormulaToBitmap(bitmap, item->GetResultAt(page->GetOutput()).name, wxNORMAL_FONT, *wxBLACK,
                                    wxWHITE_BRUSH);
        else
        {
            wxMemoryDC blank(bitmap);
            blank.SetBackground(*wxWHITE_BRUSH);
            blank.Clear();
        }
        pageImages[index] = images->Add(bitmap, *wxWHITE);
    }
    notebook->AssignImageList(images);
    for (size_t index = 0; index < count; ++index)
        notebook->SetPageImage(index, pageImages[index]);
}

void tqOutputWindow::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    if (busy || !notebook || !listener)
        return;
    const int selection = event.GetSelection();
    if (selection < 0 || static_cast<size_t>(selection) >= notebook->GetPageCount())
        return;
    if (auto* page = dynamic_cast<MeasurementPage*>(notebook->GetPage(selection)))
        listener->OnOutputActivated(page->GetItem(), page->GetOutput());
}

void tqOutputWindow::OnPageClose(wxAuiNotebookEvent& event)
{
    event.Skip();
    if (!notebook)
        return;
    const int selection = event.GetSelection();
    if (selection < 0 || static_cast<size_t>(selection) >= notebook->GetPageCount())
        return;
    if (auto* page = dynamic_cast<MeasurementPage*>(notebook->GetPage(selection)))
        ForgetPage(page);
    if (notebook->GetPageCount() == 1 && listener)
        listener->OnHide();
}
