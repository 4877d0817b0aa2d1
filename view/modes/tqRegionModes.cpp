#include "view/modes/tqRegionModes.h"

#include "document/core/tqDoc.h"
#include "export/animation/VariableAnimation.h"
#include "export/html/tqHtmlPageWriter.h"
#include "render/context/bzDC.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqCursorSet.h"
#include "view/modes/RubberBand.h"

#include <wx/dc.h>
#include <wx/translation.h>

void tqCopyMarqueeMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    pointer = event.GetPosition();
    view->ShowPointerPositionAt(pointer);
    if (event.LeftDown())
    {
        // The second click of the click-click gesture ends it on its
        // release, which would otherwise reach the tool beneath and, for a
        // drawing tool, add an object there.
        if (firstCornerSet)
            secondClickDown = true;
        else
        {
            firstCorner = pointer;
            view->CaptureMouse(false);
            firstCornerSet = true;
        }
    }
    else if (event.Dragging() && event.LeftIsDown())
    {
        secondCorner = pointer;
        dragging = true;
    }
    else if (event.LeftUp() && (dragging || secondClickDown))
    {
        // The view repaints as the tool beneath comes back.
        Finish();
        return;
    }
    view->RefreshOverlay(false);
}

void tqCopyMarqueeMode::Finish()
{
    secondCorner = pointer;
    view->ReleaseMouse(false);
    // The gesture is over before the action runs: the action may show a
    // message, and the pop below may destroy the tool.
    const wxPoint first = firstCorner;
    const wxPoint second = secondCorner;
    firstCorner = wxPoint();
    secondCorner = wxPoint();
    dragging = false;
    firstCornerSet = false;
    secondClickDown = false;
    if (first != second)
    {
        drawOverlay = false;
        ExportRegion(RubberBand::Spanned(first, second));
        drawOverlay = true;
    }
    view->PopMode();
}

void tqCopyMarqueeMode::ExportRegion(const wxRect& rect)
{
    tqDoc* doc = view->GetDoc();
    if (!doc || !view->GetCanvas())
        return;
    view->CopyRegion(rect);
    doc->UpdateAllViews();
}

wxString tqCopyMarqueeMode::GetStatusText()
{
    return _("Create Region to Copy");
}

void tqCopyMarqueeMode::DrawOverlay(bzDC& dc, tqZoom*)
{
    wxDC* target = dc.GetDC();
    tqCanvas* canvas = view ? view->GetCanvas() : nullptr;
    if (!drawOverlay || !target || !canvas)
        return;
    const wxPen pen = target->GetPen();
    const wxBrush brush = target->GetBrush();
    wxPen dotted(*wxBLACK_PEN);
    dotted.SetStyle(wxPENSTYLE_DOT);
    dc.SetPen(dotted);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (firstCornerSet)
    {
        dc.DrawLine(firstCorner, wxPoint(firstCorner.x, pointer.y));
        dc.DrawLine(firstCorner, wxPoint(pointer.x, firstCorner.y));
    }
    const wxSize client = canvas->GetClientSize();
    dc.DrawLine(pointer.x, 0, pointer.x, client.y);
    dc.DrawLine(0, pointer.y, client.x, pointer.y);
    dc.SetBrush(brush);
    dc.SetPen(pen);
}

wxCursor tqCopyMarqueeMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::CopyMarquee);
}

wxString FileExportMode::GetStatusText()
{
    return _("Create Export Region");
}

void FileExportMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    tqCopyMarqueeMode::DrawOverlay(dc, zoom);
    wxDC* target = dc.GetDC();
    if (!drawOverlay || !target)
        return;
    const wxString text = _("Draw a rectangular region around\nthe area that you want to export.");
    const wxRect textRect = wxRect(0, 0, 210, 45).Deflate(5);
    wxFont font = target->GetFont();
    if (!font.IsOk())
        font = *wxNORMAL_FONT;
    font.SetPointSize(12);
    dc.SetFont(font);
    // Measured rather than taken from the label's drawing, so that a
    // context that only measures the overlay gets the same box.
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    const wxRect box = wxRect(textRect.GetTopLeft(), wxSize(width, height)).Inflate(5);
    wxColour fill = wxLIGHT_GREY_BRUSH->GetColour();
    fill.Set(fill.Red(), fill.Green(), fill.Blue(), 50);
    dc.SetBrush(wxBrush(fill));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(box, true);
    dc.DrawLabel(text, wxNullBitmap, textRect, wxALIGN_LEFT | wxALIGN_TOP);
}

void tqImageExportMode::ExportRegion(const wxRect& rect)
{
    ModeFactory::RegionRequest request;
    request.fileName = fileName;
    request.dpi = dpi;
    request.imageType = imageType;
    view->ExportImageRegion(request, rect);
}

void tqAnimationExportMode::ExportRegion(const wxRect& rect)
{
    // The encoder tells its other failures itself; a file it could not
    // create it leaves to the caller.
    if (view->EncodeAnimation(fileName, dpi, iterations, framesPerSecond, variableName, rect) ==
        AnimationOutcome::EncoderNotReady)
        view->ShowExportFailure(_("The animation file could not be written."), _("Export Animation"));
}

void tqEPSExportMode::ExportRegion(const wxRect& rect)
{
    if (!view->WriteEpsFile(fileName, rect))
        view->ShowExportFailure(_("The EPS file could not be written."), _("Export EPS file"));
}

void tqEMFExportMode::ExportRegion(const wxRect& rect)
{
    if (!view->WriteEmfFile(fileName, rect))
        view->ShowExportFailure(_("The EMF file could not be written."), _("Export EMF file"));
}

void tqAppletExportMode::ExportRegion(const wxRect& rect)
{
    // The page tells its own failure.
    view->WriteJavaScriptPage(secondPagePath, pagePath, rect);
}

void tqHTMLExportMode::ExportRegion(const wxRect& rect)
{
    tqDoc* doc = view->GetDoc();
    if (!doc)
        return;
    tqHtmlPageWriter writer(*view, doc->GetHtmlSettings(), rect);
    if (!writer.WritePage())
        view->ShowExportFailure(_("The HTML page could not be written."), _("Export HTML"));
}

void InstallRegionModes()
{
    using Request = ModeFactory::RegionRequest;
    ModeFactory::InstallRegionMode(ModeFactory::CopyMarqueeRegion, [](tqDrawView* view, const Request&) {
        return std::make_shared<tqCopyMarqueeMode>(view);
    });
    ModeFactory::InstallRegionMode(ModeFactory::ImageExportRegion, [](tqDrawView* view, const Request& request) {
        return std::make_shared<tqImageExportMode>(view, request.fileName, request.dpi, request.imageType);
    });
    ModeFactory::InstallRegionMode(ModeFactory::AnimationExportRegion,
                                   [](tqDrawView* view, const Request& request)
                                   {
                                       return std::make_shared<tqAnimationExportMode>(
                                           view, request.fileName, request.dpi, request.iterations,
                                           request.framesPerSecond, request.variableName);
                                   });
    ModeFactory::InstallRegionMode(ModeFactory::EpsExportRegion, [](tqDrawView* view, const Request& request) {
        return std::make_shared<tqEPSExportMode>(view, request.fileName);
    });
    ModeFactory::InstallRegionMode(ModeFactory::EmfExportRegion, [](tqDrawView* view, const Request& request) {
        return std::make_shared<tqEMFExportMode>(view, request.fileName);
    });
    ModeFactory::InstallRegionMode(ModeFactory::AppletExportRegion, [](tqDrawView* view, const Request& request) {
        return std::make_shared<tqAppletExportMode>(view, request.fileName, request.secondPagePath);
    });
    ModeFactory::InstallRegionMode(ModeFactory::HtmlExportRegion, [](tqDrawView* view, const Request&) {
        return std::make_shared<tqHTMLExportMode>(view);
    });
}
