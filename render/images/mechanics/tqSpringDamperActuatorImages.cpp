#include "render/images/mechanics/tqSpringDamperActuatorImages.h"

#include "document/core/tqDoc.h"
#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/tqLine.h"
#include "render/context/EdgeClipping.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqImageDialogs.h"
#include "render/images/mechanics/MechanicsImageSupport.h"
#include "render/svg/ResourceLocator.h"
#include "render/svg/SvgSymbolCache.h"
#include "render/svg/svg_exception.h"
#include "render/transform/tqZoom.h"

#include <array>
#include <cmath>

using namespace MechanicsImages;

namespace
{
s_point Along(const s_point& p, const s_vector& v, double f)
{
    return s_point(ZRReal(p.x.Value() + f * v.x.Value()), ZRReal(p.y.Value() + f * v.y.Value()));
}

s_vector Scaled(const s_vector& v, double f)
{
    return s_vector(ZRReal(f * v.x.Value()), ZRReal(f * v.y.Value()));
}

// The symbol in the cache, read on first use; false when the file cannot be
// read or holds no picture.
bool HasSymbol(const wxString& path)
{
    try
    {
        LoadSvgSymbol(path);
    }
    catch (const agg::svg::exception&)
    {
        return false;
    }
    if (!IsSvgSymbolLoaded(path))
        return false;
    const wxRealRect bounds = GetSvgSymbolBounds(path);
    return bounds.width > 0 && bounds.height > 0;
}

// One element's place: its ends, its label's offset from the label anchor
// and the direction in which the label is pushed.
struct ElementPlace
{
    s_point start{0, 0};
    s_point end{0, 0};
    s_vector labelOffset{0, 0};
    s_vector labelDirection{0, 0};
};

// An element of the item with its sub-part, value and symbol.
struct Element
{
    int subPart;
    SymExpression value;
    void (*draw)(bzDC*, const s_point&, const s_point&, double);
};

// Side by side across the axis: one on it, two 0.75 h either side, three
// 1.5 h apart with the middle one on the axis and its label pushed back
// along it toward the first point.
std::vector<ElementPlace> PlaceElements(size_t count, const s_point& d1, const s_point& d2, double h)
{
    const s_vector u = UnitOrX(s_vector_sub(d2, d1));
    const s_vector n = u.unit_perpendicular();
    const auto across = [&](double shift, double label, double push) {
        return ElementPlace{Along(d1, n, shift), Along(d2, n, shift), Scaled(n, label), Scaled(n, push)};
    };
    switch (count)
    {
    case 1:
        return {across(0, -h, -1)};
    case 2:
        return {across(-0.75 * h, -1.75 * h, -1), across(0.75 * h, 1.75 * h, 1)};
    case 3:
        return {across(-1.5 * h, -2.5 * h, -1), ElementPlace{d1, d2, Scaled(u, -h), u.negated()},
                across(1.5 * h, 2.5 * h, 1)};
    default:
        return {};
    }
}

std::vector<Element> PresentElements(const tqSpringDamperActuatorValues& values)
{
    std::vector<Element> present;
    SymScalar force(0), distance(0), velocity(0), coefficient(0), length(0), constant(0);
    if (values.GetActuator(force, distance, velocity))
        present.push_back({tqSpringDamperActuator::ActuatorPart, SymExpression(force),
                           &tqSpringDamperActuatorImage::DrawActuatorSymbol});
    if (values.GetDamper(coefficient))
        present.push_back({tqSpringDamperActuator::DamperPart, SymExpression(coefficient),
                           &tqSpringDamperActuatorImage::DrawDamperSymbol});
    if (values.GetSpring(length, constant))
        present.push_back({tqSpringDamperActuator::SpringPart, SymExpression(constant),
                           &tqSpringDamperActuatorImage::DrawSpringSymbol});
    return present;
}

tqSpringDamperActuatorValues ValuesOf(const tqSpringDamperActuator& item)
{
    tqSpringDamperActuatorValues values;
    item.ReadValues(values);
    return values;
}

// Where two lines through p and q along v and w meet; the fallback when
// they are parallel.
s_point Meet(const s_point& p, const s_vector& v, const s_point& q, const s_vector& w,
             const s_point& fallback)
{
    const double denominator = s_vector_cross(v, w).Value();
    if (std::abs(denominator) <= 1e-12 * v.length().Value() * w.length().Value() || denominator == 0)
        return fallback;
    const double f = s_vector_cross(s_vector_sub(q, p), w).Value() / denominator;
    return Along(p, v, f);
}

// The point of the circle about centre of radius r in the direction of p.
s_point OnCircle(const s_point& centre, double r, const s_point& p)
{
    return Along(centre, s_vector_sub(p, centre).unit(), r);
}

s_point Mix(const s_point& a, const s_point& b, double f)
{
    return Along(a, s_vector_sub(b, a), f);
}
} // namespace

void tqSpringDamperActuatorImage::DrawSvgSymbol(bzDC* dc, const wxString& path, const s_point& p,
                                                const s_point& q, double t)
{
    if (!dc)
        return;
    const s_vector d = s_vector_sub(q, p);
    const double length = d.length().Value();
    const s_vector u = UnitOrX(d);
    if (!HasSymbol(path))
    {
        const s_point middle = s_point::midpoint_of(p, q);
        dc->DrawSegment(p, middle);
        dc->DrawSegment(q, middle);
        return;
    }
    const wxRealRect bounds = GetSvgSymbolBounds(path);
    const double cy = static_cast<int>(bounds.GetCentre().y);
    const double ratio = bounds.width / bounds.height;
    double s = length / ratio;
    s_point start = p;
    if (s > t)
    {
        s = t;
        const double lead = (length - ratio * t) / 2;
        start = Along(p, u, lead);
        dc->DrawSegment(p, start);
        dc->DrawSegment(q, Along(q, u, -lead));
    }
    const transform normalise =
        transform_compose(transform::make_uniform_scaling(ZRReal(1 / bounds.height)),
                          transform::make_translation(s_vector(ZRReal(-bounds.x), ZRReal(-cy))));
    const transform stretch = transform_compose(transform::make_scaling(ZRReal(s), ZRReal(t)), normalise);
    const transform turn = transform_rotation_between(u, s_vector(ZRReal(1), ZRReal(0)));
    ::DrawSvgSymbol(path, dc,
                    transform_compose(transform::make_translation(start), transform_compose(turn, stretch)));
}

void tqSpringDamperActuatorImage::DrawActuatorSymbol(bzDC* dc, const s_point& p, const s_point& q, double t)
{
    DrawSvgSymbol(dc, ResourceLocator::Locate("actuator.svg"), p, q, t);
}

void tqSpringDamperActuatorImage::DrawDamperSymbol(bzDC* dc, const s_point& p, const s_point& q, double t)
{
    DrawSvgSymbol(dc, ResourceLocator::Locate("damper.svg"), p, q, t);
}

void tqSpringDamperActuatorImage::DrawSpringSymbol(bzDC* dc, const s_point& p, const s_point& q, double t)
{
    DrawSvgSymbol(dc, ResourceLocator::Locate("spring.svg"), p, q, t);
}

void tqSpringDamperActuatorImage::DrawValueLabel(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                                                 const s_vector& direction, const SymExpression& value,
                                                 bool framed)
{
    if (!dc || !dc->GetDC())
        return;
    const DrawAttributes attributes = MakeTextStyle(&item, zoom);
    const tqResult result = CompleteResult(value);
    const PushedLabel placed = PushLabel(*this, label, dc, &item, result, attributes, anchor, direction, 0,
                                         s_vector(ZRReal(0), ZRReal(0)));
    if (framed)
    {
        const wxPen kept = dc->GetDC()->GetPen();
        dc->SetPen(*wxWHITE_PEN);
        DrawEditFrame(dc, placed.box, margin);
        dc->SetPen(kept);
    }
    label.DrawLabelAt(dc, result, placed.centre, attributes, GetLabelFlags());
}

bool tqSpringDamperActuatorImage::DrawElements(bzDC* dc, tqZoom* zoom, tqSpringDamperActuator& item,
                                               const tqSpringDamperActuatorValues& values, const s_point& d1,
                                               const s_point& d2)
{
    const std::vector<Element> elements = PresentElements(values);
    if (elements.empty())
        return false;
    const double h = GetItemLetterSize(dc, zoom, &item).y;
    const std::vector<ElementPlace> places = PlaceElements(elements.size(), d1, d2, h);
    const bool selected = item.IsSelected();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        dc->shapes.SetTarget(SymbolSubpart);
        elements[i].draw(dc, places[i].start, places[i].end, h);
        dc->shapes.SetTarget(elements[i].subPart);
        s_point anchor(0, 0);
        item.GetPartAnchor(anchor, elements[i].subPart, 0);
        const s_point at(s_vector_add(zoom->ModelToDevice(anchor), places[i].labelOffset));
        DrawValueLabel(dc, zoom, item, at, places[i].labelDirection, elements[i].value,
                       selected && item.GetActivePart() == elements[i].subPart);
    }
    // Through the end points of the outer elements, recorded with the last
    // label.
    if (places.size() >= 2)
    {
        dc->DrawSegment(places.front().start, places.back().start);
        dc->DrawSegment(places.front().end, places.back().end);
    }
    return true;
}

void tqSpringDamperActuatorImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqSpringDamperActuator> element(item);
    if (!dc || !dc->GetDC() || !zoom || !element)
        return;
    std::array<s_point, 2> ends{s_point(0, 0), s_point(0, 0)};
    for (int i = 0; i < 2; ++i)
    {
        const tqItemPtr point = element->GetParent(i).lock();
        if (!point || !gobject_ptr_as_gpoint(point->GetEngineObject()) || !point->GetPosition(ends[i]))
            return;
    }
    const tqDCStateScope state(dc);
    dc->SetPen(MakeScaledLinePen(element->GetDisplayProperties(), element->GetCategory(), zoom));
    DrawElements(dc, zoom, *element.Get(), ValuesOf(*element.Get()), zoom->ModelToDevice(ends[0]),
                 zoom->ModelToDevice(ends[1]));
}

std::shared_ptr<tqItemTarget> tqSpringDamperActuatorImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqSpringDamperActuator> element(item);
    if (!element)
        return nullptr;
    element->SetActivePart(subPart);
    wxString text;
    for (const Element& present : PresentElements(ValuesOf(*element.Get())))
        if (present.subPart == subPart)
            text = ValueText(present.value);
    return std::make_shared<tqSpringDamperActuatorTarget>(item, subPart,
                                                          MakeSymbolicRequest(item, bounds, text, subPart));
}

std::shared_ptr<tqEditRequest> tqSpringDamperActuatorTarget::GetEditRequest(tqDoc*)
{
    return subPart == tqSpringDamperActuatorImage::SymbolSubpart ? nullptr : request;
}

std::shared_ptr<tqEditRequest> tqSpringDamperActuatorTarget::Edit(tqDoc* doc, tqZoom*)
{
    if (subPart != tqSpringDamperActuatorImage::SymbolSubpart)
        return GetEditRequest(doc);
    const tqItemLockOf<tqSpringDamperActuator> element(item);
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    if (!element || !dialogs)
        return nullptr;
    tqSpringDamperActuatorValues values;
    values.SetDefaults(doc ? doc->GetEngine() : nullptr);
    element->ReadValues(values);
    if (dialogs->EditSpringDamperActuator(doc, values) && doc)
        doc->SetSpringDamperActuatorValues(item, values, true);
    return nullptr;
}

tqSpringDamperActuatorRotationalImage::Chord
tqSpringDamperActuatorRotationalImage::PlaceChord(const s_line& first, const s_line& second, double r,
                                                  const s_point& onFirst, const s_point& onSecond)
{
    Chord chord;
    const s_vector& n1 = first.normal;
    const s_vector& n2 = second.normal;
    const double det = s_vector_cross(n1, n2).Value();
    if (det == 0 || std::abs(det) <= 1e-12 * n1.length().Value() * n2.length().Value())
    {
        chord.o = onFirst;
        chord.t = onSecond;
        chord.a = Mix(chord.o, chord.t, 0.25);
        chord.b = Mix(chord.o, chord.t, 0.75);
        chord.ca = s_point::midpoint_of(chord.o, chord.a);
        chord.cb = s_point::midpoint_of(chord.t, chord.b);
        return chord;
    }
    // Cramer's rule on a x + b y = -c.
    const double c1 = -first.constant.Value();
    const double c2 = -second.constant.Value();
    const s_point crossing(ZRReal((c1 * n2.y.Value() - c2 * n1.y.Value()) / det),
                           ZRReal((n1.x.Value() * c2 - n2.x.Value() * c1) / det));
    chord.o = Along(crossing, s_vector(n1.y, ZRReal(-n1.x.Value())).unit(), r);
    chord.t = Along(crossing, s_vector(n2.y, ZRReal(-n2.x.Value())).unit(), r);
    chord.a = OnCircle(crossing, r, Mix(chord.o, chord.t, 0.25));
    chord.b = OnCircle(crossing, r, Mix(chord.o, chord.t, 0.75));
    // Each arm leaves its line along the circle's tangent there.
    const s_vector along = s_vector_sub(chord.b, chord.a);
    chord.ca = Meet(chord.o, n1, chord.a, along, s_point::midpoint_of(chord.o, chord.a));
    chord.cb = Meet(chord.t, n2, chord.a, along, s_point::midpoint_of(chord.t, chord.b));
    return chord;
}

void tqSpringDamperActuatorRotationalImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqSpringDamperActuatorRotational> element(item);
    if (!dc || !dc->GetDC() || !zoom || !element)
        return;
    std::array<s_line, 2> lines;
    std::array<s_point, 2> points{s_point(0, 0), s_point(0, 0)};
    for (int i = 0; i < 2; ++i)
    {
        const tqItemPtr parent = element->GetParent(i).lock();
        const auto* line = dynamic_cast<const tqLine*>(parent.get());
        if (!line || !gobject_ptr_as_linear(line->GetEngineObject()))
            return;
        lines[i] = line->GetNumericLine();
        line->GetPosition(points[i]);
    }
    const tqDCStateScope state(dc);
    // Ten diagonals of "X" whatever the zoom.
    const double r =
        10 * zoom->DeviceOffsetToModel(GetItemLetterSize(dc, zoom, element.Get())).length().Value();
    const Chord chord = PlaceChord(lines[0], lines[1], r, points[0], points[1]);
    dc->SetPen(MakeScaledLinePen(element->GetDisplayProperties(), element->GetCategory(), zoom));
    if (!DrawElements(dc, zoom, *element.Get(), ValuesOf(*element.Get()), zoom->ModelToDevice(chord.a),
                      zoom->ModelToDevice(chord.b)))
        return;
    for (const PointSequence& arm :
         {PointSequence{chord.o, chord.ca, chord.a}, PointSequence{chord.t, chord.cb, chord.b}})
    {
        PointSequence device;
        for (const s_point& p : arm)
            device.push_back(zoom->ModelToDevice(p));
        PointSequence sampled;
        if (SampleBezier(device, 20, sampled))
            dc->DrawClippedPolyLine(sampled);
    }
}
