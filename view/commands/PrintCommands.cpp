#include "document/core/DialogStartFolder.h"
#include "document/core/tqDoc.h"
#include "document/settings/PageSetup.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/commands/tqDrawViewPrintout.h"
#include "view/core/tqViewHost.h"
#include "view/drawing/tqDrawViewVisitors.h"
#include "view/modes/tqHideShowMode.h"
#include "view/modes/tqSelectMode.h"

#include <wx/dcgraph.h>
#ifdef __WXGTK__
#include <wx/gtk/print.h>

#include <dlfcn.h>
#endif
#include <wx/dcmemory.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>

namespace
{
// GTK's "Print to File" writes into the folder its settings name, else the
// user's documents folder when GTK knows one, else the working folder,
// which is the program's own: the folder where the document's files go is
// named, unless the print data already names the file, as after an earlier
// print. The toolkit has no call for it: GTK's own is looked up in the
// running program.
void ProposePrintFolder(wxPrintData& data, const wxString& folder)
{
#ifdef __WXGTK__
    using Get = const char* (*)(void*, const char*);
    using Set = void (*)(void*, const char*, const char*);
    static const auto get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_print_settings_get"));
    static const auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    void* settings = native ? native->GetPrintConfig() : nullptr;
    if (!get || !set || !settings || get(settings, "output-uri"))
        return;
    set(settings, "output-dir", folder.utf8_str());
#else
    (void)data;
    (void)folder;
#endif
}

// The document's print data, proposing its folder to a printer to a file.
wxPrintDialogData PrintDataOf(tqDoc& doc)
{
    wxPrintDialogData data(doc.GetPageSetup().GetPrintData());
    ProposePrintFolder(data.GetPrintData(), DialogStartFolder(doc.GetFilename()));
    return data;
}
} // namespace

void tqDrawView::OnPrintSetup(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    tqViewHost* host = GetFrame();
    if (!doc || !host)
        return;
    // The dialog edits a copy: a cancelled dialog leaves the document alone.
    wxPageSetupDialogDataEx data = doc->GetPageSetup();
    if (!host->EditPageSetup(data))
        return;
    doc->Modify(true);
    doc->GetPageSetup() = data;
    doc->UpdateAllViews();
}

tqDrawView::Printout::Printout(tqDrawView* view, int mode, const wxString& title)
    : wxPrintout(title), m_view(view), m_mode(mode)
{
}

void tqDrawView::Printout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool tqDrawView::Printout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc || !m_view)
        return false;
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    int width = 0, height = 0;
    dc->GetSize(&width, &height);
    if (screenX <= 0 || pageWidth <= 0)
        return false;
    // Screen pixels become printer pixels; the preview's context is the page
    // made smaller.
    const float ratio = static_cast<float>(printerX) / static_cast<float>(screenX);
    const float scale = static_cast<float>(width) / static_cast<float>(pageWidth) * ratio;
    switch (m_mode)
    {
    case 0:
        if (auto* memory = dynamic_cast<wxMemoryDC*>(dc))
        {
            wxGCDC smooth(*memory);
            return m_view->PrintDraw(smooth, scale, *this);
        }
        return m_view->PrintDraw(*dc, scale, *this);
    case 1:
    {
        // Transparency is blended off screen, in memory, and the page goes
        // to the printer as one picture.
        wxBitmap page(pageWidth, pageHeight);
        bool drawn = false;
        {
            wxMemoryDC memory(page);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            wxGCDC smooth(memory);
            drawn = m_view->PrintDraw(smooth, scale, *this);
        }
        dc->DrawBitmap(page, 0, 0, false);
        return drawn;
    }
    default:
        return m_view->PrintDraw(*dc, scale, *this);
    }
}

wxPrintout* tqDrawView::OnCreatePrintout(int mode)
{
    tqDoc* doc = GetDoc();
    return new Printout(this, mode == -1 ? 2 : mode, doc ? doc->GetUserReadableName() : wxString());
}

wxPrintout* tqDrawView::OnCreatePrintout()
{
    return OnCreatePrintout(-1);
}

void tqDrawView::PreparePrintZoom(int resolutionX, int resolutionY)
{
    tqZoom* canvasZoom = GetZoom();
    if (!m_ownZoom || !canvasZoom || canvasZoom == m_ownZoom)
        return;
    // The page keeps the figure where the view's page frame shows it: the
    // same scale of the model on the page and the same place of its origin.
    const double modelScale = canvasZoom->GetModelScale();
    const s_point origin = canvasZoom->GetModelOriginInPage();
    m_ownZoom->SetDeviceResolution(resolutionX, resolutionY);
    m_ownZoom->SetModelScale(modelScale);
    m_ownZoom->MoveModelOriginTo(origin);
    m_ownZoomReady = true;
    UseOwnZoom();
}

bool tqDrawView::PrintDraw(wxDC& dc, float scale, wxPrintout& printout)
{
    tqDoc* doc = GetDoc();
    if (!doc || !GetZoom())
        return false;
    m_printing = true;
    const bool ownZoomInUse = m_useOwnZoom;
    int screenX = 0, screenY = 0;
    printout.GetPPIScreen(&screenX, &screenY);
    PreparePrintZoom(screenX, screenY);
    dc.SetUserScale(scale, scale);
    tqZoom* zoom = GetZoom();
    // The grid's tile is drawn for one transform: the page's is its own.
    m_gridInvalid = true;
    doc->InvalidateCurveCaches();
    const wxSize paper = GetOrientedPaperSize(doc->GetPageSetup());
    int pageWidth = 0, pageHeight = 0;
    printout.GetPageSizeMM(&pageWidth, &pageHeight);
    // The printer's origin is the printable area's corner; page coordinates
    // start at the paper's.
    const int mx = (paper.x - pageWidth) / 2;
    const int my = (paper.y - pageHeight) / 2;
    zoom->Pan(s_vector(ZRReal(-mx), ZRReal(-my)));

    bzDC context(&dc);
    const tqDisplayProperties defaults;
    PrepareShapes();
    wxRect paperRect;
    wxRect margin;
    if (paper.x > 0 && paper.y > 0 && GetPageRects(paperRect, margin))
    {
        // Nothing is drawn outside the margins.
        dc.SetClippingRegion(margin);
        context.visibleRect = margin;
        zoom->SetVisibleDeviceRect(paperRect);
    }
    else
    {
        // A page setup without paper: the whole context is the page.
        int width = 0, height = 0;
        dc.GetSize(&width, &height);
        const wxRect all(0, 0, static_cast<int>(width / scale), static_cast<int>(height / scale));
        context.visibleRect = all;
        zoom->SetVisibleDeviceRect(all);
    }
    // One painting pass: the shapes the highlights read are recorded when
    // they ask, and a recording pass would paint every item twice, which
    // shows where items are semi-transparent.
    DrawGrid(&dc, defaults, true);
    if (auto* select = dynamic_cast<SelectMode*>(GetCurrentMode().get()))
        select->DrawSystemVariables(context, zoom);
    DrawVisitor painting(this, &context, false, false);
    doc->VisitItemsOrdered(painting, true);
    dc.DestroyClippingRegion();
    doc->InvalidateCurveCaches();
    PrepareShapes();
    m_gridInvalid = true;
    // A view without a transform of its own for printing has drawn with
    // the canvas's, which gets its place back.
    zoom->Pan(s_vector(ZRReal(mx), ZRReal(my)));
    if (zoom != m_ownZoom)
        zoom->UpdateVisibleRegion();
    m_useOwnZoom = ownZoomInUse;
    m_printing = false;
    return true;
}

void tqDrawView::OnPrint(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    const int mode = HasTransparency(*this) ? 1 : 2;
    wxPrintDialogData data = PrintDataOf(*doc);
    wxPrinter printer(&data);
    std::unique_ptr<wxPrintout> printout(OnCreatePrintout(mode));
    if (!printer.Print(m_canvas, printout.get(), true) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        wxMessageBox(_("Printing error"), _("Printing"), wxOK, m_canvas);
}

void tqDrawView::OnPrintPreview(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    wxPrintDialogData data = PrintDataOf(*doc);
    const int mode = HasTransparency(*this) ? 1 : 2;
    auto* preview = new wxPrintPreview(OnCreatePrintout(0), OnCreatePrintout(mode), &data);
    if (!preview->IsOk())
    {
        delete preview;
        return;
    }
    auto* frame = new wxPreviewFrame(preview, m_canvas, _("Print Preview"), wxPoint(100, 100), wxSize(600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
    frame->Initialize();
    // The frame is at least as wide as its tool bar, which GTK cannot lay
    // out in less.
    if (wxSizer* sizer = frame->GetSizer())
    {
        const wxSize least = frame->ClientToWindowSize(sizer->CalcMin());
        const wxSize size = frame->GetSize();
        if (least.x > size.x)
            frame->SetSize(least.x, size.y);
    }
    frame->Centre(wxBOTH);
    frame->Show();
}
