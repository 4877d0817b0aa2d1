// The figure, or a rectangle of it, rendered off screen into a raster image
// at a chosen resolution and written to a file or the clipboard.

#include "document/core/DialogStartFolder.h"
#include "document/core/tqDoc.h"
#include "export/dialogs/ImageTypes.h"
#include "export/dialogs/tqImageExportDialog.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cmath>

namespace
{
// The image's side for a page length: one pixel more than the page covers,
// so that both edge pixels of the rectangle are in.
double ImageSide(double pixelsPerMillimetre, double pageLength)
{
    // The conversions to the page and back are not exact: a side of whole
    // pixels may come back a hair short of them.
    return std::trunc(pixelsPerMillimetre * pageLength + 1 + 1e-6);
}
} // namespace

wxString tqDrawView::GetExportBaseName() const
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return wxString();
    const wxString file = doc->GetFilename();
    return wxFileName(file.empty() ? doc->GetUserReadableName() : file).GetName();
}

bool tqDrawView::RenderImage(wxImage& image, int dpi, int type, const wxRect& rect)
{
    return RenderImage(image, dpi, type, true, rect);
}

bool tqDrawView::RenderImage(wxImage& image, int dpi, int type, bool resize, const wxRect& rect)
{
    if (dpi <= 0 || dpi > MaxExportResolution)
        return false;
    return RenderImageAt(image, dpi / 25.4, type, resize, rect);
}

bool tqDrawView::RenderImageAt(wxImage& image, double pixelsPerMillimetre, int type, bool resize,
                               const wxRect& rect)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    const int dpi = static_cast<int>(std::lround(pixelsPerMillimetre * 25.4));
    if (!doc || !zoom || !m_canvas || dpi <= 0 || dpi > MaxExportResolution)
        return false;
    // The first paint sets the transform up for the screen; the rendering
    // starts from the figure as the window shows it.
    if (!ZoomReady(zoom))
        PaintNow();

    // The page rectangle: a line one pixel wide or high is widened to show.
    wxRect area = rect.IsEmpty() ? wxRect(wxPoint(0, 0), m_canvas->GetClientSize()) : rect;
    if (area.width == 1 || area.height == 1)
        area.Inflate(1);
    const s_point pageTopLeft = zoom->DevicePixelToPage(area.GetTopLeft());
    const s_point pageBottomRight =
        zoom->DevicePixelToPage(wxPoint(area.x + area.width - 1, area.y + area.height - 1));
    const double width = ImageSide(pixelsPerMillimetre, pageBottomRight.x.Value() - pageTopLeft.x.Value());
    const double height = ImageSide(pixelsPerMillimetre, pageBottomRight.y.Value() - pageTopLeft.y.Value());
    // A large canvas at a high resolution asks for gigabytes: refused before
    // anything is allocated.
    if (!(width >= 1 && height >= 1) || width * height > MaxExportPixels)
        return false;

    wxBitmap probe(1, 1);
    wxMemoryDC memory(probe);
    if (!memory.IsOk())
        return false;
    wxBusyCursor busy;
    const std::vector<tqItemWeakPtr> selected = doc->GetSelectedItems();
    if (!m_renderingForOutput)
        DeselectAllAndResetMode();
    // A tool other than the select tool would draw its feedback: a select
    // tool lies over it, not activated, while the figure is drawn.
    const bool coverTool = GetCurrentModeKind() != ModeKind::Select;
    if (coverTool)
        m_modes.push_front(ModeFactory::MakeToolMode(ModeKind::Select, this));

    const tqZoom::ViewState saved = zoom->SaveView();
    const wxSize size(static_cast<int>(width), static_cast<int>(height));
    wxBitmap bitmap;
    const bool created = bitmap.Create(size, wxDisplayDepth()) && bitmap.IsOk();
    if (created)
    {
        if (resize)
            m_outputSize = size;
        // Items outside the window but inside the rectangle are culled by
        // the visible rectangle: it covers the image and, from 72 dots per
        // inch up, as many times its size again on every side.
        const wxRect base = resize ? wxRect(wxPoint(0, 0), size) : wxRect(wxPoint(0, 0), m_canvas->GetClientSize());
        const int f = static_cast<int>(std::trunc(dpi / 72.0 + 1)) - 1;
        const wxRect visible(base.x - f * base.width, base.y - f * base.height, base.width * (2 * f + 1),
                             base.height * (2 * f + 1));
        PlaceForOutput(pageTopLeft, pixelsPerMillimetre, visible);

        memory.SelectObject(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        m_reuseGridSpacing = true;
        m_reuseAxisLabels = true;
        m_gridInvalid = true;
        {
            wxGCDC smooth(memory);
            smooth.GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            std::shared_ptr<bzDC> context = m_canvas->MakeDrawingContext(&smooth, false, true);
            context->visibleRect = visible;
            DrawFigure(*context);
        }
        m_reuseGridSpacing = false;
        m_reuseAxisLabels = false;
        // The tile of the grid was built at the image's scale.
        m_gridInvalid = true;
        memory.SelectObject(wxNullBitmap);
        image = bitmap.ConvertToImage();
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
        image.SetOption(wxIMAGE_OPTION_RESOLUTION, dpi);
        if (type == 1)
            image.SetOption(wxIMAGE_OPTION_QUALITY, 100);
        else if (type == 2)
            image.SetOption(wxIMAGE_OPTION_TIFF_COMPRESSION, 1);
        m_outputSize.reset();
    }

    if (coverTool)
        m_modes.pop_front();
    zoom->RestoreView(saved);
    // Selected again quietly: the selection is what it was.
    doc->SetItemsSelected(selected, true, false);
    if (resize)
        m_canvas->Refresh(true);
    return created;
}

void tqDrawView::PlaceForOutput(const s_point& pageTopLeft, double pixelsPerMillimetre, const wxRect& visible)
{
    tqZoom* zoom = GetZoom();
    if (!zoom)
        return;
    zoom->SetPageToDevice(pixelsPerMillimetre, s_vector(ZRReal(-pixelsPerMillimetre * pageTopLeft.x.Value()),
                                                        ZRReal(-pixelsPerMillimetre * pageTopLeft.y.Value())));
    zoom->SetVisibleDeviceRect(visible);
}

bool tqDrawView::ExportImageToFile(const wxString& path, int dpi, int type, wxDataObjectComposite* composite,
                                   const wxRect& rect)
{
    wxImage image;
    if (!RenderImage(image, dpi, type, composite == nullptr, rect))
        return false;
    if (type >= 0 && type < ImageTypeCount)
        return SaveExportImage(image, path, type, dpi);
    if (type != 5)
        return false;
    auto* bitmap = new wxBitmapDataObject(wxBitmap(image, wxDisplayDepth()));
    if (composite)
    {
        composite->Add(bitmap, false);
        return true;
    }
    if (!wxTheClipboard->Open())
    {
        delete bitmap;
        return false;
    }
    const bool taken = wxTheClipboard->SetData(bitmap);
    wxTheClipboard->Close();
    return taken;
}

bool tqDrawView::ExportRegionAtCanvasSize(const wxString& path, int type, const wxRect& rect)
{
    tqZoom* zoom = GetZoom();
    if (!zoom)
        return false;
    if (!ZoomReady(zoom))
        PaintNow();
    const double pixelsPerMillimetre = zoom->GetSizeScale().Value() * zoom->GetBasePixelsPerMillimetre();
    wxImage image;
    if (!RenderImageAt(image, pixelsPerMillimetre, type, true, rect))
        return false;
    return SaveExportImage(image, path, type, static_cast<int>(std::lround(pixelsPerMillimetre * 25.4)));
}

bool tqDrawView::ExportFittedImage(const wxString& path, int maxWidth, int maxHeight, int type,
                                   wxDataObjectComposite* composite)
{
    tqZoom* zoom = GetZoom();
    if (!zoom || !m_canvas)
        return false;
    const wxSize client = m_canvas->GetClientSize();
    const s_point topLeft = zoom->DevicePixelToPage(wxPoint(0, 0));
    const s_point bottomRight = zoom->DevicePixelToPage(wxPoint(client.x - 1, client.y - 1));
    const double pageWidth = bottomRight.x.Value() - topLeft.x.Value();
    const double pageHeight = bottomRight.y.Value() - topLeft.y.Value();
    if (!(pageWidth > 0) || !(pageHeight > 0))
        return false;
    const int dpi = static_cast<int>(std::trunc(std::min(maxHeight * 25.4 / pageHeight, maxWidth * 25.4 / pageWidth)));
    return ExportImageToFile(path, dpi, type, composite, wxRect());
}

bool tqDrawView::ExportImageRegion(const ModeFactory::RegionRequest& request, const wxRect& rect)
{
    if (ExportImageToFile(request.fileName, request.dpi, request.imageType, nullptr, rect))
        return true;
    ShowExportFailure(_("The image could not be exported."), _("Export Image"));
    return false;
}

wxWindow* tqDrawView::ExportDialogParent() const
{
    return m_canvas ? wxGetTopLevelParent(m_canvas) : nullptr;
}

void tqDrawView::ShowExportFailure(const wxString& text, const wxString& caption)
{
    wxMessageBox(text, caption, wxOK | wxICON_ERROR, ExportDialogParent());
}

void tqDrawView::OnFileExportBitmap(wxCommandEvent&)
{
    if (!GetDoc())
        return;
    // A view closed while its dialog waited for the user is not used again.
    const wxWeakRef<tqDrawView> alive(this);
    tqImageExportDialog dialog(DialogStartFolder(GetDoc()->GetFilename()));
    if (!dialog.Run() || !alive)
        return;
    ModeFactory::RegionRequest request;
    request.fileName = dialog.GetPath();
    request.dpi = dialog.GetResolution();
    request.imageType = dialog.GetType();
    if (ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::ImageExportRegion, this, request))
        PushMode(std::move(tool));
}
