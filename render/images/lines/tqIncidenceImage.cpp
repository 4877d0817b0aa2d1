#include "render/images/lines/tqIncidenceImage.h"

#include "document/core/tqItemLock.h"
#include "document/items/tqRelationItems.h"
#include "numeric/s_line.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

#include <wx/pen.h>

tqIncidenceImage::DeviceSymbol::DeviceSymbol(const tqItem& item, tqZoom* zoom, int charWidth)
{
    const auto* incidence = dynamic_cast<const tqIncidence*>(&item);
    s_point at(0, 0);
    ZRReal parameter(0);
    s_line tangent;
    if (!zoom || !incidence || !incidence->GetPointPosition(at, parameter) || !incidence->GetTangentLine(tangent))
        return;
    const double halfLength = 3 * charWidth * zoom->GetModelPixelSize().x.Value();
    if (!(halfLength > 0))
        return;
    const s_vector n = tangent.normal;
    const s_vector t(ZRReal(0) - n.y, n.x);
    const s_vector along = s_vector_scale_left(ZRReal(halfLength), t);
    const s_vector across = s_vector_scale_left(ZRReal(halfLength / 2), n);
    const auto corner = [&](double sideAlong, double sideAcross) {
        const s_vector offset = s_vector_add(s_vector_scale_left(ZRReal(sideAlong), along),
                                             s_vector_scale_left(ZRReal(sideAcross), across));
        return zoom->ModelToDevice(s_point(s_vector_add(at, offset)));
    };
    points[0] = zoom->ModelToDevice(at);
    points[1] = corner(1, 1);
    points[2] = corner(1, -1);
    points[3] = corner(-1, 1);
    points[4] = corner(-1, -1);
    valid = true;
}

void tqIncidenceImage::DeviceSymbol::VisitSegments(LineVisitor& visitor) const
{
    visitor.VisitSegment(points[1], points[2]);
    visitor.VisitSegment(points[3], points[4]);
    visitor.VisitSegment(points[1], points[4]);
    visitor.VisitSegment(points[2], points[3]);
}

void tqIncidenceImage::DrawSymbolVisitor::VisitSegment(const s_point& from, const s_point& to)
{
    if (dc)
        dc->DrawSegment(from, to);
}

void tqIncidenceImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock incidence(item);
    if (!dc || !dc->GetDC() || !zoom || !incidence)
        return;
    const DeviceSymbol symbol(*incidence.Get(), zoom, GetItemCharWidth(dc, zoom, incidence.Get()));
    if (!symbol.IsValid())
        return;
    dc->shapes.SetTarget(0);
    const tqDCStateScope state(dc);
    dc->SetPen(MakeScaledLinePen(incidence->GetDisplayProperties(), incidence->GetCategory(), zoom));
    DrawSymbolVisitor drawer(dc);
    symbol.VisitSegments(drawer);
    dc->SetPen(*wxTRANSPARENT_PEN);
}
