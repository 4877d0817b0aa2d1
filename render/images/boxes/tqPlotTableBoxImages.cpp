#include "render/images/boxes/tqPlotTableBoxImages.h"

#include "document/core/tqDoc.h"
#include "document/core/tqItemLock.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/undo/tqDocUndo.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqImageDialogs.h"
#include "render/images/boxes/EllipsizeText.h"
#include "render/transform/tqZoom.h"

#include <algorithm>
#include <wx/brush.h>
#include <wx/intl.h>
#include <wx/pen.h>

BoxTitlePlace PlaceBoxTitle(const wxRect& box, const wxRect& inner, const wxSize& title)
{
    BoxTitlePlace place;
    place.margin = title.y / 10;
    const int taken = title.y + 2 * place.margin;
    place.shown = box.width >= title.x && box.height >= taken;
    place.inner = inner;
    place.inner.y += taken;
    place.inner.height = std::max(0, inner.height - taken);
    return place;
}

wxRect InsetBoxArea(const wxRect& r, int inset)
{
    const int dx = std::min(inset, r.width / 2);
    const int dy = std::min(inset, r.height / 2);
    return wxRect(r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy);
}

namespace
{
// What a plot or table box paints before its content, in the box's alpha.
struct BoxPainting
{
    bzDC* dc;
    wxRect box;
    int alpha;
};

// The white box with its 3-pixel black frame.
void DrawFramedBox(const BoxPainting& p)
{
    p.dc->SetPen(wxPen(MakeColourWithAlpha(*wxBLACK, p.alpha), 3, wxPENSTYLE_SOLID));
    p.dc->SetBrush(wxBrush(MakeColourWithAlpha(*wxWHITE, p.alpha), wxBRUSHSTYLE_SOLID));
    p.dc->DrawRectangle(p.box, false);
}

// Fits and measures the title in its font at the view's size; the backdrop
// is painted once the title is measured, and the title text then when the
// box has room for it, centred and its margin below top. Answers the inner
// area left below the title.
template <class Backdrop>
wxRect DrawBoxTitle(const BoxPainting& p, double sizeScale, const wxString& title, const wxFont& titleFont,
                    const wxColour& colour, const wxRect& inner, int top, Backdrop backdrop)
{
    if (title.empty() || !titleFont.IsOk())
        return inner;
    wxFont font(titleFont);
    // The toolkit refuses a font of no size, which a far zoomed-out view
    // would ask for.
    font.SetPointSize(std::max(1, static_cast<int>(titleFont.GetPointSize() * sizeScale)));
    p.dc->SetFont(font);
    wxDC& target = *p.dc->GetDC();
    const wxString fitted = EllipsizeText(title, &target, p.box.width);
    const wxSize size = target.GetTextExtent(fitted);
    const BoxTitlePlace place = PlaceBoxTitle(p.box, inner, size);
    backdrop();
    if (place.shown)
    {
        p.dc->SetTextForeground(MakeColourWithAlpha(colour, p.alpha));
        p.dc->DrawText(fitted, p.box.x + (p.box.width - size.x) / 2, top + place.margin);
    }
    return place.inner;
}

// The alpha of the item's transparency in its category.
int BoxAlpha(const tqItem& box, int category)
{
    return tqDisplayProperties::TransparencyToAlpha(box.GetDisplayProperties().GetTransparency(category));
}

// The edit step of a plot or table box around its editor: confirmed, the
// record and its properties go to the box and the step is recorded;
// cancelled, the record gets back what it held before, as the editor may
// have changed it while open.
template <class Box, class Data, class Open, class Store>
void EditBoxRecord(tqDoc* doc, const tqItemWeakPtr& item, const wxString& label, Open open, Store store)
{
    tqDocUndo step(doc, label);
    const tqItemLockOf<Box> box(item);
    if (!box)
        return;
    const std::shared_ptr<Data> shared = store.Get(*box.Get());
    if (!shared)
        return;
    const Data before = *shared;
    std::shared_ptr<Data> data = shared;
    if (open(data))
    {
        store.Set(*box.Get(), data);
        tqDisplayProperties properties = box->GetDisplayProperties();
        store.SetProperties(properties, *data);
        box->SetDisplayProperties(properties);
        if (doc)
            doc->Modify(true);
        step.unchanged = false;
        return;
    }
    *shared = before;
    store.Set(*box.Get(), shared);
}

struct PlotRecord
{
    std::shared_ptr<tqPlotData> Get(tqPlotBox& box) const { return box.GetPlotData(); }
    void Set(tqPlotBox& box, const std::shared_ptr<tqPlotData>& data) const { box.SetPlotData(data); }
    void SetProperties(tqDisplayProperties& properties, const tqPlotData& data) const
    {
        properties.SetPlotProperties(data.GetPlotProperties());
    }
};

struct TableRecord
{
    std::shared_ptr<tqTableData> Get(tqTableBox& box) const { return box.GetTableData(); }
    void Set(tqTableBox& box, const std::shared_ptr<tqTableData>& data) const { box.SetTableData(data); }
    void SetProperties(tqDisplayProperties& properties, const tqTableData& data) const
    {
        properties.SetTableProperties(data.GetTableProperties());
    }
};
} // namespace

std::shared_ptr<tqItemTarget> tqPlotBoxImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                           int subPart)
{
    return CreateBoxTarget<tqPlotBox, tqPlotBoxItemTarget>(item, bounds, subPart);
}

void tqPlotBoxImage::DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqPlotBox> box(item);
    if (!dc || !zoom || !box)
        return;
    const wxRect r = DeviceRect(*box.Get(), zoom);
    const double sizeScale = zoom->GetSizeScale().Value();
    box->SetScale(sizeScale);
    const BoxContentsRecording recording(dc, r);
    if (!dc->GetDC() || !dc->drawEnabled)
        return;
    std::shared_ptr<tqPlotData> data = box->GetPlotData();
    if (!data)
        return;
    data->SetPlotProperties(box->GetDisplayProperties().GetPlotProperties(GetCategory()));
    const BoxPainting painting{dc, r, BoxAlpha(*box.Get(), GetCategory())};
    wxRect inner = r;
    if (framed)
    {
        DrawFramedBox(painting);
        inner = InsetBoxArea(r, 5);
    }
    const tqPlotProperties& plot = data->GetPlotProperties();
    inner = DrawBoxTitle(painting, sizeScale, plot.title, plot.titleFont, plot.titleColour, inner, inner.y,
                         [] {});
    // The box takes its record once the record's view fits the box, so
    // that even a new box's first drawing shows that view.
    data->SetViewRect(data->GetBoundary(), inner.width, inner.height);
    box->SetPlotData(data);
    box->Draw(*dc->GetDC(), inner, painting.alpha);
    box->SetPlotRect(inner);
}

std::shared_ptr<tqItemTarget> tqTableBoxImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                            int subPart)
{
    return CreateBoxTarget<tqTableBox, tqTableBoxItemTarget>(item, bounds, subPart);
}

void tqTableBoxImage::DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqTableBox> box(item);
    if (!dc || !zoom || !box)
        return;
    const wxRect r = DeviceRect(*box.Get(), zoom);
    if (r.width < 1 || r.height < 1)
        return;
    const double sizeScale = zoom->GetSizeScale().Value();
    box->SetScale(sizeScale);
    const BoxContentsRecording recording(dc, r);
    if (!dc->GetDC() || !dc->drawEnabled)
        return;
    std::shared_ptr<tqTableData> data = box->GetTableData();
    if (!data)
        return;
    data->SetTableProperties(box->GetDisplayProperties().GetTableProperties(GetCategory()));
    box->SetTableData(data);
    const BoxPainting painting{dc, r, BoxAlpha(*box.Get(), GetCategory())};
    DrawFramedBox(painting);
    const tqTableProperties& table = data->GetTableProperties();
    // The title sits on the colour of the grid's labels, over the whole box.
    const auto labelBackdrop = [&]
    {
        const wxColour background = box->GetLabelBackgroundColour();
        if (!background.IsOk())
            return;
        dc->SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
        dc->DrawRectangle(r, false);
        dc->SetBrush(wxBrush(MakeColourWithAlpha(*wxWHITE, painting.alpha), wxBRUSHSTYLE_SOLID));
    };
    const wxRect inner = DrawBoxTitle(painting, sizeScale, table.title, table.titleFont, table.titleColour,
                                      InsetBoxArea(r, 2), r.y, labelBackdrop);
    if (inner.width < 1 || inner.height < 1)
        return;
    wxDC& target = *dc->GetDC();
    const wxPoint origin = target.GetDeviceOrigin();
    double sx = 1;
    double sy = 1;
    target.GetUserScale(&sx, &sy);
    // The grid draws from its top-left corner at (0, 0).
    target.SetDeviceOrigin(static_cast<wxCoord>(inner.x * sx + origin.x),
                           static_cast<wxCoord>(inner.y * sy + origin.y));
    box->DrawOn(target, 0, painting.alpha);
    target.SetDeviceOrigin(origin.x, origin.y);
}

std::shared_ptr<tqEditRequest> tqPlotBoxItemTarget::Edit(tqDoc* doc, tqZoom* zoom)
{
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    const tqItemLockOf<tqPlotBox> box(item);
    if (!dialogs || !zoom || !box)
        return nullptr;
    const wxRect2DDouble& page = box->GetPageRect();
    const wxRect device =
        zoom->PageRectToDeviceRect(wxRealRect(page.m_x, page.m_y, page.m_width, page.m_height));
    EditBoxRecord<tqPlotBox, tqPlotData>(
        doc, item, wxGetTranslation("Edit Plot"),
        [&](std::shared_ptr<tqPlotData>& data)
        { return dialogs->EditPlot(doc, data, data->GetBoundary(), device); },
        PlotRecord{});
    return nullptr;
}

std::shared_ptr<tqEditRequest> tqTableBoxItemTarget::Edit(tqDoc* doc, tqZoom*)
{
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    if (!dialogs)
        return nullptr;
    EditBoxRecord<tqTableBox, tqTableData>(
        doc, item, wxGetTranslation("Edit Table"),
        [&](std::shared_ptr<tqTableData>& data) { return dialogs->EditTable(doc, data); }, TableRecord{});
    return nullptr;
}
