#include "render/images/curves/tqCircleImage.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/solver/gbasic_circle.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <numbers>

namespace
{
s_point PointAtAngle(const s_circle& circle, double radians)
{
    return s_point(circle.centre.x + circle.radius * ZRReal(std::cos(radians)),
                   circle.centre.y + circle.radius * ZRReal(std::sin(radians)));
}
} // namespace

void tqCircleImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const auto circle = std::dynamic_pointer_cast<tqCircle>(item.lock());
    s_circle numeric;
    if (dc && zoom && circle && GetNumericCircle(*circle, numeric))
        DrawCircle(dc, zoom, *circle, numeric, nullptr);
}

void tqCircleImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                         tqItem::ItemLookup*, const SymScalar& variable, ZRReal value)
{
    const auto circle = std::dynamic_pointer_cast<tqCircle>(item.lock());
    if (!dc || !zoom || !circle)
        return;
    const auto* exact = dynamic_cast<const SymGCircle*>(gobject_ptr_as_gcircle(circle->GetEngineObject()));
    s_point centre(0, 0);
    s_point onCircle(0, 0);
    if (!exact || !exact->EvaluateAtVariable(variable, value, centre, onCircle))
        return;
    DrawCircle(dc, zoom, *circle, s_circle(centre, s_point_distance(centre, onCircle)), wxTRANSPARENT_BRUSH);
}

bool tqCircleImage::GetNumericCircle(const tqItem& item, s_circle& circle)
{
    const auto* object = dynamic_cast<const gbasic_circle*>(gobject_ptr_object(item.GetEngineObject()));
    if (!object)
        return false;
    circle = object->get_circle();
    return true;
}

void tqCircleImage::DrawCircle(bzDC* dc, tqZoom* zoom, const tqCircle& item, const s_circle& circle,
                               const wxBrush* brush)
{
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const s_point centre = zoom->ModelToDevice(circle.centre);
    const s_vector radius = zoom->ModelVectorToDevice(s_vector(circle.radius, circle.radius));
    const ZRReal sx = fabs(radius.x);
    const ZRReal sy = fabs(radius.y);
    const tqDisplayProperties& props = item.GetDisplayProperties();
    dc->SetBrush(brush ? *brush : props.GetFillBrush(item.GetCategory()));
    dc->SetPen(MakeScaledLinePen(props, item.GetCategory(), zoom));
    dc->DrawConic(s_point(centre.x - sx, centre.y - sy), s_vector(sx * ZRReal(2), sy * ZRReal(2)));
}

void tqCircleImage::DrawCircleRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                    const ZRReal* fromDegrees, const ZRReal* toDegrees)
{
    const auto circle = std::dynamic_pointer_cast<tqCircle>(item.lock());
    s_circle numeric;
    if (!dc || !zoom || !circle || !fromDegrees || !toDegrees || fromDegrees->Value() == toDegrees->Value() ||
        !GetNumericCircle(*circle, numeric))
        return;
    const double toRadians = std::numbers::pi / 180;
    DrawItemCircularArc(dc, zoom, *circle, numeric.centre,
                        PointAtAngle(numeric, fromDegrees->Value() * toRadians),
                        PointAtAngle(numeric, toDegrees->Value() * toRadians));
}

void DrawItemCircularArc(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& centre,
                         const s_point& start, const s_point& end)
{
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(MakeScaledLinePen(item.GetDisplayProperties(), item.GetCategory(), zoom));
    dc->DrawArc(zoom->ModelToDevice(start), zoom->ModelToDevice(end), zoom->ModelToDevice(centre));
}
