#include "document/items/tqLineAxis.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "render/context/PixelRounding.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>

namespace
{
wxRealPoint CentreOf(const wxRealRect& r)
{
    return wxRealPoint(r.x + r.width / 2, r.y + r.height / 2);
}

s_point PagePoint(const wxRealPoint& p)
{
    return s_point(p.x, p.y);
}

s_vector Between(const s_point& from, const s_point& to)
{
    return s_vector(to.x - from.x, to.y - from.y);
}

wxRealRect PageRectOfPixels(const tqZoom& zoom, const wxRect& d)
{
    const s_point a = zoom.DevicePixelToPage(d.GetTopLeft());
    const s_point b = zoom.DevicePixelToPage(wxPoint(d.x + d.width - 1, d.y + d.height - 1));
    return wxRealRect(wxRealPoint(a.x.Value(), a.y.Value()), wxRealPoint(b.x.Value(), b.y.Value()));
}
} // namespace

void tqDrawView::UpdateScrollbars()
{
    tqZoom* zoom = GetZoom();
    if (!m_canvas || !zoom || !ZoomReady(zoom) || !GetDoc())
        return;
    UpdateScrollbars(GetFigurePageExtent());
}

void tqDrawView::UpdateScrollbars(const wxRealRect& figure)
{
    tqZoom* zoom = GetZoom();
    tqDoc* doc = GetDoc();
    if (!m_canvas || !zoom || !ZoomReady(zoom) || !doc)
        return;
    wxRealRect e = figure;
    const wxSize paper = doc->GetPageSetup().GetPaperSize();
    e.UnionPoint(0, 0);
    e.UnionPoint(paper.x, paper.y);
    e.ScaleAboutCentre(FitMargin);
    const wxSize client = m_canvas->GetClientSize();
    const s_point p1 = zoom->DevicePixelToPage(wxPoint(0, 0));
    const s_point p2 = zoom->DevicePixelToPage(wxPoint(client.x - 1, client.y - 1));
    wxRealRect visible(wxRealPoint(p1.x.Value(), p1.y.Value()), wxRealPoint(p2.x.Value(), p2.y.Value()));
    visible.ScaleAboutCentre(VisibleShare);
    e.UnionPoint(visible.x, visible.y);
    e.UnionPoint(visible.x + visible.width, visible.y + visible.height);
    const s_vector clientInPage = zoom->DeviceOffsetToPage(client);
    const int x = std::max(0, TruncateToPixel(p1.x.Value() - e.x));
    const int y = std::max(0, TruncateToPixel(p1.y.Value() - e.y));
    m_canvas->SetScrollbar(wxHORIZONTAL, x, TruncateToPixel(fabs(clientInPage.x)), TruncateToPixel(e.width), true);
    m_canvas->SetScrollbar(wxVERTICAL, y, TruncateToPixel(fabs(clientInPage.y)), TruncateToPixel(e.height), true);
    const s_vector& origin = zoom->GetOrigin();
    m_scrollOrigin = s_vector(ZRReal(0.0) - origin.x - ZRReal(x), ZRReal(0.0) - origin.y - ZRReal(y));
    doc->InvalidateCurveCaches();
}

namespace
{
// What a zoom or a scale ends with: the scroll area and the whole view.
void Refresh(tqDrawView& view)
{
    view.UpdateScrollbars();
    view.OnUpdate(nullptr);
}

void Modified(tqDrawView& view)
{
    if (tqDoc* doc = view.GetDoc())
        doc->Modify(true);
}

// A view-state setter's ending: the file reader asks for none.
void NotifyChange(tqDrawView& view, bool notify)
{
    if (!notify)
        return;
    Modified(view);
    Refresh(view);
}

// The pixel that a zoom or scale step keeps still: the pointer's for the
// wheel, else the centre of the canvas.
wxPoint AnchorPixel(const std::optional<wxPoint>& anchor, const tqZoom& zoom)
{
    return anchor ? *anchor : zoom.GetCentrePixel();
}

// The paper's width in device pixels; -1 when it cannot be had.
int PaperWidth(tqDrawView& view)
{
    wxRect paper;
    wxRect margin;
    return view.GetPageRects(paper, margin) ? paper.width : -1;
}
} // namespace

void tqDrawView::ZoomIn()
{
    tqZoom* zoom = GetZoom();
    const int width = PaperWidth(*this);
    if (!zoom || width < 0 || width >= LargestPageWidth)
        return;
    zoom->ZoomSteps(1, AnchorPixel(m_zoomAnchor, *zoom));
    Refresh(*this);
    Modified(*this);
}

void tqDrawView::ZoomOut()
{
    tqZoom* zoom = GetZoom();
    if (!zoom || PaperWidth(*this) <= SmallestPageWidth)
        return;
    zoom->ZoomSteps(-1, AnchorPixel(m_zoomAnchor, *zoom));
    Refresh(*this);
    Modified(*this);
}

void tqDrawView::ZoomBy(double factor)
{
    tqZoom* zoom = GetZoom();
    const int width = PaperWidth(*this);
    if (!zoom || width < 0 || width >= LargestPageWidth)
        return;
    zoom->Zoom(factor);
    Refresh(*this);
}

bool tqDrawView::ZoomToPageRect(const wxRealRect& r)
{
    tqZoom* zoom = GetZoom();
    if (!(r.width > 0) || !(r.height > 0) || !zoom || !m_canvas)
        return false;
    const wxSize device = zoom->PageVectorToDevicePixels(s_vector(r.width, r.height));
    const int deviceWidth = std::abs(device.x);
    const int deviceHeight = std::abs(device.y);
    // Both ratios count, and a rectangle of no pixels has none.
    if (deviceWidth < 1 || deviceHeight < 1)
        return false;
    const s_vector v = Between(PagePoint(CentreOf(r)), zoom->GetWindowCentreInPage());
    zoom->Pan(v);
    const wxSize client = m_canvas->GetClientSize();
    const double factor = std::min(double(client.x) / deviceWidth, double(client.y) / deviceHeight);
    zoom->Zoom(factor);
    bool fitted = true;
    if (PaperWidth(*this) > LargestPageWidth)
    {
        zoom->Zoom(1 / factor);
        zoom->Pan(s_vector(ZRReal(0.0) - v.x, ZRReal(0.0) - v.y));
        fitted = false;
    }
    Refresh(*this);
    return fitted;
}

void tqDrawView::ZoomToFit()
{
    if (!GetZoom() || !m_canvas)
        return;
    wxRealRect e = GetFigurePageExtent();
    if (!(e.width > 0 && e.height > 0 && (e.width > LeastFitSize || e.height > LeastFitSize)))
        return;
    e.ScaleAboutCentre(FitMargin);
    ZoomToPageRect(e);
    UpdateScrollbars();
    Modified(*this);
}

wxRealRect tqDrawView::GetMarginPageRect() const
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return wxRealRect();
    const wxPageSetupDialogData& setup = doc->GetPageSetup();
    wxSize paper = setup.GetPaperSize();
    if (setup.GetPrintData().GetOrientation() == wxLANDSCAPE)
        paper = wxSize(paper.y, paper.x);
    const wxPoint topLeft = setup.GetMarginTopLeft();
    const wxPoint bottomRight = setup.GetMarginBottomRight();
    return wxRealRect(topLeft.x, topLeft.y, paper.x - topLeft.x - bottomRight.x,
                      paper.y - topLeft.y - bottomRight.y);
}

void tqDrawView::ZoomToPage()
{
    if (!GetZoom() || !GetDoc())
        return;
    wxRealRect m = GetMarginPageRect();
    m.ScaleAboutCentre(FitMargin);
    ZoomToPageRect(m);
    UpdateScrollbars();
    Modified(*this);
}

void tqDrawView::ZoomToSelection()
{
    if (ModePtr mode = ModeFactory::MakeZoomSelectMode(this, false))
        PushMode(std::move(mode));
}

void tqDrawView::ScaleGeometryToSelection()
{
    if (ModePtr mode = ModeFactory::MakeZoomSelectMode(this, true))
        PushMode(std::move(mode));
}

void tqDrawView::ZoomToDeviceRect(const wxRect& d)
{
    tqZoom* zoom = GetZoom();
    if (d.width <= 0 || d.height <= 0 || !zoom)
        return;
    ZoomToPageRect(PageRectOfPixels(*zoom, d));
}

void tqDrawView::ScaleGeometryToDeviceRect(const wxRect& d)
{
    tqZoom* zoom = GetZoom();
    if (!zoom)
        return;
    FitGeometryToPageRect(PageRectOfPixels(*zoom, d));
    Refresh(*this);
}

void tqDrawView::ScaleGeometry(bool up)
{
    tqZoom* zoom = GetZoom();
    tqDoc* doc = GetDoc();
    if (!zoom || !doc)
        return;
    const double before = zoom->GetModelScale();
    if (up ? !(before < LargestModelScale) : !(before > SmallestModelScale))
        return;
    tqDocUndo step(doc, up ? _("Scale Geometry Up") : _("Scale Geometry Down"));
    // The model point drawn at the anchor stays there.
    zoom->ScaleSteps(up ? 1 : -1, zoom->DevicePixelToPage(AnchorPixel(m_zoomAnchor, *zoom)));
    AdjustAttachedItemsForScale(before, zoom->GetModelScale());
    Modified(*this);
    Refresh(*this);
    step.unchanged = false;
}

bool tqDrawView::FitGeometryToPageRect(const wxRealRect& r)
{
    tqZoom* zoom = GetZoom();
    if (!zoom || !m_canvas || !(r.width > 0) || !(r.height > 0))
        return false;
    const wxSize client = m_canvas->GetClientSize();
    const wxRealRect c = PageRectOfPixels(*zoom, wxRect(0, 0, client.x, client.y));
    const double factor = std::min(c.height / r.height, c.width / r.width);
    const s_point model = zoom->PageToModel(PagePoint(CentreOf(r)));
    if (!zoom->SetModelScale(zoom->GetModelScale() * factor))
        return false;
    if (zoom->GetModelScale() > LargestModelScale)
    {
        zoom->SetModelScale(zoom->GetModelScale() * (1 / factor));
        return false;
    }
    zoom->PanModel(Between(zoom->ModelToPage(model), PagePoint(CentreOf(c))));
    AdjustAttachedItemsToScale(factor);
    return true;
}

void tqDrawView::ScaleGeometryToFit()
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqDocUndo step(doc, _("Scale Geometry To Fit"));
    wxRealRect e = GetFigurePageExtent();
    if (!(e.width > 0 && e.height > 0))
        return;
    e.ScaleAboutCentre(FitMargin);
    if (!FitGeometryToPageRect(e))
        return;
    Modified(*this);
    Refresh(*this);
    step.unchanged = false;
}

void tqDrawView::ScaleGeometryToPage()
{
    tqZoom* zoom = GetZoom();
    tqDoc* doc = GetDoc();
    if (!zoom || !doc)
        return;
    const wxRealRect e = GetFigurePageExtent();
    if (!(e.width > 0 && e.height > 0))
        return;
    tqDocUndo step(doc, _("Scale Geometry To Page"));
    const wxRealRect m = GetMarginPageRect();
    const double factor = std::min(m.width / e.width, m.height / e.height);
    const s_point model = zoom->PageToModel(PagePoint(CentreOf(e)));
    const double scale = zoom->GetModelScale() * factor;
    // The same bound as every fit: beyond it the figure is refused.
    if (!(scale <= LargestModelScale) || !zoom->SetModelScale(scale))
        return;
    zoom->PanModel(Between(zoom->ModelToPage(model), PagePoint(CentreOf(m))));
    ZoomToPage();
    AdjustAttachedItemsToScale(factor);
    UpdateScrollbars();
    Modified(*this);
    step.unchanged = false;
}

void tqDrawView::AdjustAttachedItemsForScale(double oldScale, double newScale)
{
    tqDoc* doc = GetDoc();
    if (!doc || std::abs(newScale) < SmallestScaleRatio)
        return;
    AdjustAttachedItemsForScaleVisitor visitor(ZRReal(oldScale / newScale));
    doc->VisitItems(visitor, 0);
}

void tqDrawView::ModelTransformedVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr&)
{
    if (!document || !document->GetEngine())
        return;
    RefCountPtr engineObject = item.GetEngineObject();
    auto* line = dynamic_cast<gbasic_geomobj*>(engineObject.Get());
    if (!line)
        return;
    line->set_geometry(map.inverse().apply_to_line(line->get_line()));
}

void tqDrawView::OnDocTransformed(tqTransformEvent& event)
{
    const tqTransformEventData* data = event.GetTransformData();
    tqZoom* zoom = GetZoom();
    if (!data || !(data->scale.Value() > 0) || !zoom)
        return;
    SetGeometryScale(zoom->GetModelScale() / data->scale.Value(), false);
    const s_vector shift = zoom->ModelVectorToPage(data->originImage);
    zoom->PanModel(s_vector(ZRReal(0.0) - shift.x, ZRReal(0.0) - shift.y));
    if (tqDoc* doc = GetDoc())
    {
        ModelTransformedVisitor visitor(data->scale, data->map, doc);
        doc->VisitItems(visitor, 0);
    }
    Refresh(*this);
}

void tqDrawView::SetGeometryCentre(const s_point& centre, bool notify)
{
    tqZoom* zoom = GetZoom();
    if (!zoom || !GetDoc())
        return;
    zoom->MoveModelOriginTo(centre);
    NotifyChange(*this, notify);
}

void tqDrawView::SetGeometryScale(double scale, bool notify)
{
    if (tqZoom* zoom = GetZoom())
        zoom->SetModelScale(scale);
    NotifyChange(*this, notify);
}

void tqDrawView::SetZoomAndOrigin(ZRReal value, const s_vector& origin, bool notify)
{
    if (tqZoom* zoom = GetZoom())
        zoom->SetView(value, origin);
    NotifyChange(*this, notify);
}

void tqDrawView::SetShowHidden(bool show)
{
    if (show == m_showHidden)
        return;
    m_showHidden = show;
    UpdateScrollbars();
    if (tqDoc* doc = GetDoc())
        doc->UpdateAllViews();
}

void tqDrawView::OnSize(wxSizeEvent& event)
{
    UpdateScrollbars();
    event.Skip();
}

namespace
{
// A zoom button, the command it runs to zoom and the one to scale, and
// its two labels.
struct ZoomButton
{
    const char* button;
    const char* zoomCommand;
    const char* scaleCommand;
    const char* zoomLabel;
    const char* scaleLabel;
};

const ZoomButton zoomButtons[] = {
    {"VIEW_BUTTON_ZOOM_IN", "VIEW_ZOOM_IN", "GEOMETRY_SCALE_UP", wxTRANSLATE("Zoom in"), wxTRANSLATE("Scale up")},
    {"VIEW_BUTTON_ZOOM_OUT", "VIEW_ZOOM_OUT", "GEOMETRY_SCALE_DOWN", wxTRANSLATE("Zoom out"),
     wxTRANSLATE("Scale down")},
    {"VIEW_BUTTON_ZOOM_FIT", "VIEW_ZOOM_FIT", "GEOMETRY_SCALE_FIT", wxTRANSLATE("Zoom to fit"),
     wxTRANSLATE("Scale to fit")},
    {"VIEW_BUTTON_ZOOM_PAGE", "VIEW_ZOOM_PAGE", "GEOMETRY_SCALE_PAGE", wxTRANSLATE("Zoom to page"),
     wxTRANSLATE("Scale to page")},
    {"VIEW_BUTTON_ZOOM_SELECTION", "VIEW_ZOOM_SELECTION", "GEOMETRY_SCALE_SELECTION",
     wxTRANSLATE("Zoom to selection"), wxTRANSLATE("Scale to selection")},
};

const ZoomButton* FindZoomButton(int id)
{
    for (const ZoomButton& button : zoomButtons)
        if (XRCID(button.button) == id)
            return &button;
    return nullptr;
}
} // namespace

void tqDrawView::OnZoomButton(wxCommandEvent& event)
{
    const ZoomButton* button = FindZoomButton(event.GetId());
    if (!button)
        return;
    wxCommandEvent command(wxEVT_MENU, XRCID(ZoomChoice() ? button->scaleCommand : button->zoomCommand));
    OnZoomCommand(command);
    if (event.GetId() == XRCID("VIEW_BUTTON_ZOOM_SELECTION"))
        UpdateScrollbars();
}

void tqDrawView::OnUpdateZoomButton(wxUpdateUIEvent& event)
{
    if (const ZoomButton* button = FindZoomButton(event.GetId()))
        SetLabelByZoomChoice(event, wxGetTranslation(button->zoomLabel), wxGetTranslation(button->scaleLabel));
    event.Enable(!m_busy);
}

void tqDrawView::OnZoomCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == XRCID("VIEW_ZOOM_IN"))
        ZoomIn();
    else if (id == XRCID("VIEW_ZOOM_OUT"))
        ZoomOut();
    else if (id == XRCID("VIEW_ZOOM_FIT"))
        ZoomToFit();
    else if (id == XRCID("VIEW_ZOOM_PAGE"))
        ZoomToPage();
    else if (id == XRCID("VIEW_ZOOM_SELECTION"))
        ZoomToSelection();
    else if (id == XRCID("GEOMETRY_SCALE_UP"))
        ScaleGeometry(true);
    else if (id == XRCID("GEOMETRY_SCALE_DOWN"))
        ScaleGeometry(false);
    else if (id == XRCID("GEOMETRY_SCALE_FIT"))
        ScaleGeometryToFit();
    else if (id == XRCID("GEOMETRY_SCALE_PAGE"))
        ScaleGeometryToPage();
    else if (id == XRCID("GEOMETRY_SCALE_SELECTION"))
        ScaleGeometryToSelection();
}
