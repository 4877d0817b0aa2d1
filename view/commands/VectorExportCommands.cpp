#include "document/core/DialogStartFolder.h"
#include "document/core/tqDoc.h"
#include "export/clipboard/tqVectorPictureDataObject.h"
#include "export/emf/tqEmfFileDC.h"
#include "export/eps/PostScriptDC.h"
#include "render/context/bzDC.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqHideShowMode.h"

#include <wx/dcsvg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cmath>

namespace
{
// The save dialog of an export, started where the document's files go;
// empty when it was cancelled.
wxString AskExportPath(wxWindow* parent, const tqDoc& doc, const wxString& title, const wxString& filter)
{
    wxFileDialog dialog(parent, title, DialogStartFolder(doc.GetFilename()), wxEmptyString, filter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
} // namespace

bool tqDrawView::ConfirmVectorExport(const wxString& warning)
{
    if (!HasTransparency(*this))
        return true;
    return wxMessageBox(warning, _("Export Warning"), wxOK | wxCANCEL | wxICON_EXCLAMATION, m_canvas) == wxOK;
}

bool tqDrawView::AskVectorExportPath(const wxString& warning, const wxString& title, const wxString& filter,
                                     wxString& path)
{
    const wxWeakRef<tqDrawView> alive(this);
    if (!GetDoc() || !ConfirmVectorExport(warning) || !alive)
        return false;
    path = AskExportPath(ExportDialogParent(), *GetDoc(), title, filter);
    return alive && !path.empty();
}

void tqDrawView::OnFileExportEps(wxCommandEvent&)
{
    ModeFactory::RegionRequest request;
    // EPS fills every brush with its colour alone: a hatch becomes a solid
    // fill, which the warning says too.
    if (!AskVectorExportPath(_("Semi-transparent objects or images with transparent backgrounds may not appear "
                               "correctly when exported to EPS. Hatched fills become solid."),
                             _("Export EPS file"), _("EPS files (*.eps)|*.eps"), request.fileName))
        return;
    if (ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::EpsExportRegion, this, request))
        PushMode(std::move(tool));
}

void tqDrawView::OnFileExportEmf(wxCommandEvent&)
{
    ModeFactory::RegionRequest request;
    if (!AskVectorExportPath(_("Semi-transparent objects or images with transparent backgrounds may not appear "
                               "correctly when exported to EMF."),
                             _("Export EMF file"), _("Windows metafiles (*.emf)|*.emf"), request.fileName))
        return;
    if (ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::EmfExportRegion, this, request))
        PushMode(std::move(tool));
}

void tqDrawView::OnFileExportSvg(wxCommandEvent&)
{
    if (!GetDoc() || !m_canvas)
        return;
    const wxWeakRef<tqDrawView> alive(this);
    wxString path;
    {
        tqCanvas::FreezeScope freeze(m_canvas);
        path = AskExportPath(ExportDialogParent(), *GetDoc(), _("Export SVG file"), _("SVG files (*.svg)|*.svg"));
    }
    if (alive && !path.empty())
        WriteSvgFile(path);
}

void tqDrawView::WriteSvgFile(const wxString& path)
{
    if (!GetDoc() || !m_canvas)
        return;
    tqCanvas::FreezeScope freeze(m_canvas);
    const wxSize client = m_canvas->GetClientSize();
    {
        // The device writes the file when it goes.
        wxSVGFileDC file(path, client.x, client.y, SvgPixelsPerInch);
        m_canvas->Draw(&file, false, false);
    }
    DeclarePixelSizeOfFile(path, client);
}

bool tqDrawView::WriteEpsFile(const wxString& path, const wxRect& rect)
{
    tqDoc* doc = GetDoc();
    if (!doc || !m_canvas)
        return false;
    tqCanvas::FreezeScope freeze(m_canvas);
    const wxSize client = m_canvas->GetClientSize();
    const wxPageSetupDialogData& setup = doc->GetPageSetup();
    wxPrintData data = setup.GetPrintData();
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(path);
    // PostScript has no Note paper; its Letter is the same size.
    data.SetPaperId(setup.GetPaperId() == wxPAPER_NOTE ? wxPAPER_LETTER : setup.GetPaperId());
    const wxSize paper = setup.GetPaperSize();
    wxPostScriptDCEx dc(data);
    // The canvas's pixels are the device's logical units: its text is
    // measured and set as the canvas shows it, whatever the user scale.
    dc.SetResolution(ScreenResolution());
    wxString title = "Quorrin EPS Exported File...";
    if (paper.x > 0 && paper.y > 0 && client.x > 0 && client.y > 0)
    {
        int deviceWidth = 0, deviceHeight = 0, widthMM = 0, heightMM = 0;
        dc.GetSize(&deviceWidth, &deviceHeight);
        dc.GetSizeMM(&widthMM, &heightMM);
        // The canvas fills the paper's width or its height.
        const double s = std::min(double(deviceWidth) / widthMM * paper.x / client.x,
                                  double(deviceHeight) / heightMM * paper.y / client.y);
        dc.SetUserScale(s, s);
        const int llx = static_cast<int>(std::trunc(rect.x * s));
        const int lly = static_cast<int>(std::trunc(deviceHeight - (rect.y + rect.height - 1) * s));
        const int urx = llx + static_cast<int>(std::trunc(rect.width * s)) - 1;
        const int ury = lly + static_cast<int>(std::trunc(rect.height * s)) - 1;
        title += wxString::Format("\n%%%%BoundingBox: %d %d %d %d", llx, lly, urx, ury);
    }
    dc.StartDoc(title);
    if (dc.IsOk())
    {
        std::shared_ptr<bzDC> context = m_canvas->MakeDrawingContext(&dc, false, false);
        context->visibleRect = rect;
        Draw(*context);
    }
    dc.EndDoc();
    return dc.IsOk();
}

bool tqDrawView::WriteEmfFile(const wxString& path, const wxRect& rect)
{
    if (!GetDoc() || !m_canvas || rect.width <= 0 || rect.height <= 0)
        return false;
    tqCanvas::FreezeScope freeze(m_canvas);
    // The metafile replaces an older file only once it is complete.
    tqEmfFileDC file(path, rect.width, rect.height);
    file.SetDeviceOrigin(-rect.x, -rect.y);
    m_canvas->Draw(&file, false, false);
    return file.Close();
}

bool tqDrawView::WriteVisibleEpsFile(const wxString& path)
{
    return WriteEpsFile(path, GetExportRect());
}

bool tqDrawView::WriteVisibleEmfFile(const wxString& path)
{
    return WriteEmfFile(path, GetExportRect());
}
