#include "render/images/quantities/tqAreaPerimeterImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
// p turned by the angle in degrees about the centre, in device
// coordinates (y down: a negative angle turns counter-clockwise on the
// screen).
s_point TurnedAbout(const s_point& p, const s_point& centre, double degrees)
{
    const double a = degrees * M_PI / 180;
    const double x = p.x.Value() - centre.x.Value();
    const double y = p.y.Value() - centre.y.Value();
    return s_point(ZRReal(centre.x.Value() + std::cos(a) * x - std::sin(a) * y),
                   ZRReal(centre.y.Value() + std::sin(a) * x + std::cos(a) * y));
}
} // namespace

void tqAreaPerimeterMeasureImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawMeasure(dc, zoom, item, 4);
}

void tqAreaPerimeterMeasureImage::DrawMeasure(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category)
{
    const tqItemLockOf<tqAreaPerimeterMeasure> measure(item);
    if (!dc || !dc->GetDC() || !zoom || !measure)
        return;
    const tqDCStateScope state(dc);
    const tqResult result = measure->GetResult();
    DrawAttributes attributes = MakeTextStyle(measure.Get(), zoom);
    attributes.mode = measure->GetCalculationMode();
    const int flags = GetLabelFlags();
    dc->shapes.SetTarget(1);
    const s_point anchor = zoom->ModelToDevice(measure->GetAttachPoint(0));
    dc->SetPen(*wxBLACK_PEN);
    const double side = 2.0 * GetItemCharWidth(dc, zoom, measure.Get());
    // The height as the layout has always used it, a little short of the
    // regular pentagon's 1.5388 sides.
    const double height = 1.5383884176 * side;
    const double width = 1.61803399 * side;
    wxRect text = label.GetLabelRect(dc, result, zoom->ModelToDevicePixel(measure->GetAttachPoint(0)),
                                     attributes, flags);
    LayoutIcon(dc, measure.Get(), &text);

    s_point corners[5] = {s_point(ZRReal(text.x - width), ZRReal(anchor.y.Value() + height / 2)),
                          s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
    corners[4] = s_point(ZRReal(corners[0].x.Value() + side), corners[0].y);
    corners[1] = TurnedAbout(corners[4], corners[0], -108);
    corners[2] = TurnedAbout(corners[0], corners[1], -108);
    corners[3] = TurnedAbout(corners[0], corners[4], 108);
    const bool area = static_cast<bool>(tqItemLockOf<tqAreaMeasure>(item));
    dc->SetBrush(wxBrush(measure->GetDisplayProperties().GetLineColour(category),
                         area ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT));
    dc->DrawClippedPolygon(5, corners, 0, 0, true, wxWINDING_RULE);
    label.DrawLabelAt(dc, result, anchor, attributes, flags);
}

std::shared_ptr<tqItemTarget> tqAreaPerimeterMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect* bounds, int)
{
    return tqItemLockOf<tqAreaPerimeterMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}
