#include "render/images/mechanics/tqMechanicsInputImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "geometry/mechanics/AppliedForce.h"
#include "render/context/EdgeClipping.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/mechanics/MechanicsImageSupport.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <numbers>

using namespace MechanicsImages;

namespace
{
// The points of the circle of radius r at 5-degree steps from 0 to 180
// degrees, made by turning (r, 0) again and again.
std::vector<wxRealPoint> HalfTurn(double r)
{
    const double c = std::cos(std::numbers::pi / 36);
    const double s = std::sin(std::numbers::pi / 36);
    std::vector<wxRealPoint> points{wxRealPoint(r, 0)};
    for (int i = 0; i < 36; ++i)
    {
        const wxRealPoint& p = points.back();
        points.emplace_back(c * p.x - s * p.y, s * p.x + c * p.y);
    }
    return points;
}

// Pen, brush and sub-part of a mechanics symbol: the item's scaled line pen
// and fill brush under sub-part 2. The caller's pen comes back when it
// ends; the fill brush stays.
class SymbolPen
{
public:
    SymbolPen(bzDC* dc, tqZoom* zoom, const tqItem& item) : dc(dc), kept(dc->GetDC()->GetPen())
    {
        const int category = item.GetCategory();
        dc->SetPen(MakeScaledLinePen(item.GetDisplayProperties(), category, zoom));
        dc->SetBrush(item.GetDisplayProperties().GetFillBrush(category));
        dc->shapes.SetTarget(2);
    }
    ~SymbolPen() { dc->SetPen(kept); }
    SymbolPen(const SymbolPen&) = delete;
    SymbolPen& operator=(const SymbolPen&) = delete;

private:
    bzDC* dc;
    wxPen kept;
};

// The symbol's size in pixels: the category's point size in heights of "X"
// (forces and torques) or in its widths (masses and moments).
int SymbolSize(bzDC* dc, tqZoom* zoom, const tqItem& item, bool byHeight)
{
    const wxSize letter = GetItemLetterSize(dc, zoom, &item);
    return (byHeight ? letter.y : letter.x) * item.GetDisplayProperties().GetPointSize(item.GetCategory());
}

// The position of the input's point; false when the point is gone.
bool ApplicationPoint(const tqMechanicsInput& input, s_point& at)
{
    const tqItemPtr point = input.GetParent(0).lock();
    return point && point->GetPosition(at);
}

template <class Item, class Target>
std::shared_ptr<tqItemTarget> MakeValueTarget(const tqItemWeakPtr& item, const wxRect* bounds)
{
    const tqItemLockOf<Item> input(item);
    if (!input)
        return nullptr;
    return std::make_shared<Target>(item, -1, MakeSymbolicRequest(item, bounds, input->GetValueText(), -1));
}
} // namespace

void tqMechanicsInputImage::DrawValueBeside(bzDC* dc, tqZoom* zoom, tqMechanicsInput& item,
                                            const s_point& anchor, const s_vector& direction, int clear,
                                            const s_point& model)
{
    DrawAttributes attributes = MakeTextStyle(&item, zoom);
    attributes.mode = 0;
    dc->shapes.SetTarget(1);
    const tqResult result = item.GetResult();
    const s_vector offset = zoom->ModelVectorToDevice(s_vector_sub(item.GetAttachPoint(0), model));
    const PushedLabel placed =
        PushLabel(*this, label, dc, &item, result, attributes, anchor, direction, clear, offset);
    label.DrawLabelAt(dc, result, placed.centre, attributes, GetLabelFlags());
}

const std::vector<ShapePolygon>& tqAppliedForceImage::ArrowShape()
{
    static const std::vector<ShapePolygon> shape{
        {{0, 0}, {-0.4, 0.3}, {-0.4, 0.1}, {-1.0, 0.1}, {-1.0, -0.1}, {-0.4, -0.1}, {-0.4, -0.3}, {0, 0}}};
    return shape;
}

void tqAppliedForceImage::DrawArrowSymbol(bzDC* dc, const transform& toDevice)
{
    if (dc)
        DrawShapePolygons(dc, ArrowShape(), toDevice, true);
}

void tqAppliedForceImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqAppliedForce> force(item);
    if (!dc || !dc->GetDC() || !zoom || !force || !force->GetAppliedForce())
        return;
    s_point at(0, 0);
    if (!ApplicationPoint(*force.Get(), at))
        return;
    const tqDCStateScope state(dc);
    const s_vector u = UnitOrX(zoom->ModelVectorToDevice(force->GetAppliedForce()->given_force_numeric()));
    const s_point tip = zoom->ModelToDevice(at);
    const int size = SymbolSize(dc, zoom, *force.Get(), true);
    {
        const SymbolPen pen(dc, zoom, *force.Get());
        DrawArrowSymbol(dc, PlaceSymbol(tip, size, u));
    }
    // Beyond the tail, so a force pointing up has its text below it.
    DrawValueBeside(dc, zoom, *force.Get(), tip, u.negated(), size, at);
}

std::shared_ptr<tqItemTarget> tqAppliedForceImage::CreateTarget(const tqItemWeakPtr& item,
                                                                const wxRect* bounds, int)
{
    return MakeValueTarget<tqAppliedForce, tqAppliedForceTarget>(item, bounds);
}

const std::vector<ShapePolygon>& tqAppliedTorqueImage::TorqueShape()
{
    static const std::vector<ShapePolygon> shape = []
    {
        const std::vector<wxRealPoint> inner = HalfTurn(0.2);
        const std::vector<wxRealPoint> band = HalfTurn(0.4);
        const std::vector<wxRealPoint> outer = HalfTurn(0.6);
        const std::vector<wxRealPoint> head = HalfTurn(0.8);
        // Index 9 is 45 degrees, 36 is 180.
        ShapePolygon polygon{{0.55, 0.1}, head[9]};
        for (int i = 9; i <= 36; ++i)
            polygon.push_back(outer[i]);
        for (int i = 36; i >= 9; --i)
            polygon.push_back(band[i]);
        polygon.push_back(inner[9]);
        polygon.emplace_back(0.55, 0.1);
        return std::vector<ShapePolygon>{polygon};
    }();
    return shape;
}

void tqAppliedTorqueImage::DrawTorqueSymbol(bzDC* dc, const transform& toDevice)
{
    if (dc)
        DrawShapePolygons(dc, TorqueShape(), toDevice, true);
}

void tqAppliedTorqueImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqAppliedTorque> torque(item);
    if (!dc || !dc->GetDC() || !zoom || !torque || !torque->GetAppliedTorque())
        return;
    const tqItemPtr body = torque->GetParent(0).lock();
    if (!body)
        return;
    const tqDCStateScope state(dc);
    const BodyPlace place = PlaceOnBody(body.get());
    const s_point centre = zoom->ModelToDevice(place.centre);
    const s_vector u = UnitOrX(zoom->ModelVectorToDevice(place.direction));
    const int size = SymbolSize(dc, zoom, *torque.Get(), true);
    {
        // The two arrows half a turn apart, one on either side of the body.
        const SymbolPen pen(dc, zoom, *torque.Get());
        DrawTorqueSymbol(dc, PlaceSymbol(centre, size, u));
        DrawTorqueSymbol(dc, PlaceSymbol(centre, size, u.negated()));
    }
    DrawValueBeside(dc, zoom, *torque.Get(), centre, u.unit_perpendicular(), size, place.centre);
}

std::shared_ptr<tqItemTarget> tqAppliedTorqueImage::CreateTarget(const tqItemWeakPtr& item,
                                                                 const wxRect* bounds, int)
{
    return MakeValueTarget<tqAppliedTorque, tqAppliedTorqueTarget>(item, bounds);
}

void tqMassImage::DrawMassSymbol(bzDC* dc, const s_point& centre, int r)
{
    if (!dc)
        return;
    const int radius = std::abs(r);
    const wxPoint middle = bzDC::ToPixel(centre);
    const wxRect box(middle.x - radius, middle.y - radius, 2 * radius, 2 * radius);
    dc->DrawEllipse(box.GetTopLeft(), box.GetSize());
    // The toolkit's ellipse records nothing by itself; the disc is picked.
    dc->RecordCircleInRect(box);
}

void tqMassImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqMass> mass(item);
    if (!dc || !dc->GetDC() || !zoom || !mass || !mass->GetMassObject())
        return;
    s_point at(0, 0);
    if (!ApplicationPoint(*mass.Get(), at))
        return;
    const tqDCStateScope state(dc);
    const s_point centre = zoom->ModelToDevice(at);
    const int r = SymbolSize(dc, zoom, *mass.Get(), false);
    {
        const SymbolPen pen(dc, zoom, *mass.Get());
        DrawMassSymbol(dc, centre, r);
    }
    DrawValueBeside(dc, zoom, *mass.Get(), centre, s_vector(ZRReal(0), ZRReal(1)), r, at);
}

std::shared_ptr<tqItemTarget> tqMassImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds, int)
{
    return MakeValueTarget<tqMass, tqMassTarget>(item, bounds);
}

void tqMomentImage::DrawMomentSymbol(bzDC* dc, const s_point& c, int r, const s_vector& u, double length)
{
    if (!dc)
        return;
    const auto at = [&](const s_point& p, double along, double across)
    {
        return s_point(ZRReal(p.x.Value() + along * u.x.Value() - across * u.y.Value()),
                       ZRReal(p.y.Value() + along * u.y.Value() + across * u.x.Value()));
    };
    const double a = length * (1 / 2.0);
    const s_point e1 = at(c, a, 0);
    const s_point e2 = at(c, -a, 0);
    const s_point t1 = at(e1, r, 0);
    const s_point t2 = at(e2, -r, 0);
    dc->DrawBezier({t1, at(t1, 0, r), at(e1, 0, r), at(e2, 0, r), at(t2, 0, r), t2}, 50);
    dc->DrawBezier({t2, at(t2, 0, -r), at(e2, 0, -r), at(e1, 0, -r), at(t1, 0, -r), t1}, 50);
}

void tqMomentImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqMoment> moment(item);
    if (!dc || !dc->GetDC() || !zoom || !moment || !moment->GetMomentObject())
        return;
    const tqItemPtr body = moment->GetParent(0).lock();
    if (!body)
        return;
    const tqDCStateScope state(dc);
    const BodyPlace place = PlaceOnBody(body.get());
    const s_point centre = zoom->ModelToDevice(place.centre);
    const s_vector u = UnitOrX(zoom->ModelVectorToDevice(place.direction));
    const double shown = zoom->ModelVectorToDevice(place.segment).length().Value();
    const int r = SymbolSize(dc, zoom, *moment.Get(), false);
    // Never longer than the segment it stands on.
    const double length = shown > 0 && shown < 6.0 * r ? shown : 6.0 * r;
    {
        const SymbolPen pen(dc, zoom, *moment.Get());
        DrawMomentSymbol(dc, centre, r, u, length);
    }
    DrawValueBeside(dc, zoom, *moment.Get(), centre, u.unit_perpendicular(), r, place.centre);
}

std::shared_ptr<tqItemTarget> tqMomentImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                          int)
{
    return MakeValueTarget<tqMoment, tqMomentTarget>(item, bounds);
}
