#include "view/generators/tqPlacementRules.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCurveAttachment.h"
#include "document/items/tqFunctionEquationMeasureAttachment.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqPointProportionalAttachment.h"
#include "document/items/tqTwoPointAttachment.h"
#include "render/context/bzDC.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_ellipse.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double FullTurn = 2 * std::numbers::pi;

// The polar angle from a to b, in [0, 2π).
double TurnBetween(double ax, double ay, double bx, double by)
{
    double turn = std::atan2(by, bx) - std::atan2(ay, ax);
    while (turn < 0)
        turn += FullTurn;
    while (turn >= FullTurn)
        turn -= FullTurn;
    return turn;
}

std::shared_ptr<tqAttachedItem> AsAttached(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqAttachedItem>(item.lock());
}

// The pixel width of a character of the item's value font at the view's
// size scale; 0 without a drawing context.
int ValueCharacterWidth(tqDrawView& view, const tqItem& item)
{
    const std::shared_ptr<bzDC> dc = view.CreateCanvasDC(false, false);
    if (!dc || !dc->GetDC())
        return 0;
    wxFont font = item.GetDisplayProperties().GetTextFont(item.GetCategory());
    font.SetPointSize(std::max(1, static_cast<int>(font.GetPointSize() * view.GetSizeScale())));
    dc->GetDC()->SetFont(font);
    return dc->GetDC()->GetCharWidth();
}

// The side whose half-plane holds the view's centre, seen from the first
// end along the distance: -1 left of it, +1 right.
int SideOfViewCentre(tqDrawView& view, tqZoom& zoom, const tqDistance& distance)
{
    if (!view.GetCanvas())
        return 0;
    const wxSize size = view.GetCanvasClientSize();
    const s_point centre = zoom.DevicePixelToModel(wxPoint(size.x / 2, size.y / 2));
    const s_point p0 = distance.GetEndPoint(0);
    const s_point p1 = distance.GetEndPoint(1);
    const double beta = TurnBetween((p1.x - p0.x).Value(), (p1.y - p0.y).Value(), (centre.x - p0.x).Value(),
                                    (centre.y - p0.y).Value());
    return beta < std::numbers::pi ? -1 : 1;
}

// The centre of a circle or of a central conic.
s_point CentreOf(const gobject& curve)
{
    return curve.radius() > 0 ? curve.get_circle().centre : curve.get_conic().get_centre();
}

// An arc length sits outside its arc's middle, a fixed number of pixels
// away, so that it reads the same at every zoom.
void PlaceArcLength(tqZoom& zoom, tqArcDistance& length)
{
    const auto arc = std::dynamic_pointer_cast<tqArc>(length.GetArc().lock());
    if (!arc)
        return;
    const gobject* carrier = gobject_ptr_object(GetItemEngineObject(arc->GetCurve()));
    const gobject* first = gobject_ptr_object(GetItemEngineObject(arc->GetPoint1()));
    const gobject* second = gobject_ptr_object(GetItemEngineObject(arc->GetPoint2()));
    if (!carrier || !first || !second)
        return;
    const double t1 = locate_point(*carrier, *first).Value();
    double t2 = locate_point(*carrier, *second).Value();
    if (t1 > t2)
        t2 += FullTurn;
    const s_point middle = carrier->numeric_point_at(ZRReal(t1 + (t2 - t1) / 2));
    const s_point centre = CentreOf(*carrier);
    const double ux = (middle.x - centre.x).Value();
    const double uy = (middle.y - centre.y).Value();
    const double norm = std::hypot(ux, uy);
    if (!(norm > 0))
        return;
    const double gap = zoom.PixelsToModelLength(PlacementRules::ArcLengthGapPixels).Value();
    length.SetAttachPoint(s_point(middle.x.Value() + ux / norm * gap, middle.y.Value() + uy / norm * gap), 0);
}

// A pin reaction or velocity of a point is spread about it; of anything
// else it takes the default place.
template <class Measure>
void PlaceAboutPoint(tqDrawView& view, const tqItemWeakPtr& item)
{
    const auto measure = std::dynamic_pointer_cast<Measure>(item.lock());
    if (!measure)
        return;
    const tqItemWeakPtr parent = measure->GetParent(0);
    if (std::dynamic_pointer_cast<tqPoint>(parent.lock()))
        view.DistributeAroundPoint(parent);
    else
        PlacementRules::PlaceByDefault(view, item);
}
} // namespace

void PlacementRules::PlaceByDefault(tqDrawView&, const tqItemWeakPtr& item)
{
    const std::shared_ptr<tqAttachedItem> attached = AsAttached(item);
    if (!attached || attached->GetParentCount() != 1)
        return;
    s_point anchor(0, 0);
    if (const tqItemPtr parent = attached->GetParent(0).lock(); parent && parent->GetAnchor(anchor))
        attached->SetAttachPoint(anchor, 0);
    attached->ResetPlacement();
}

void PlacementRules::PlaceAngle(tqDrawView& view, const tqItemWeakPtr& item)
{
    tqZoom* zoom = view.GetZoom();
    const std::shared_ptr<tqAttachedItem> attached = AsAttached(item);
    if (!view.GetDoc() || !zoom || !attached || !std::dynamic_pointer_cast<tqAngle>(attached))
        return;
    auto attachment = std::dynamic_pointer_cast<tqLineLineAngleAttachment>(attached->GetBehavior());
    if (!attachment)
        return;
    const int width = ValueCharacterWidth(view, *attached);
    if (width <= 0)
        return;
    tqLineLineAngleAttachment::AngleFrame frame;
    if (!attachment->GetAngleFrame(*attached, frame))
        return;
    // A wider angle leaves more room for its value nearer the vertex's far side.
    const double alpha =
        TurnBetween(frame.ray1.x.Value(), frame.ray1.y.Value(), frame.ray2.x.Value(), frame.ray2.y.Value());
    attachment->SetRadius(zoom->PixelsToModelLength(static_cast<int>(std::lround(alpha * 5 * width))));
}

void PlacementRules::PlaceCoordinate(tqDrawView& view, const tqItemWeakPtr& item)
{
    if (const std::shared_ptr<tqAttachedItem> attached = AsAttached(item))
        view.DistributeAroundPoint(attached->GetParent(0));
}

void PlacementRules::PlaceDirection(tqDrawView&, const tqItemWeakPtr& item)
{
    const auto direction = std::dynamic_pointer_cast<tqDirection>(item.lock());
    if (!direction)
        return;
    s_point anchor(0, 0);
    if (const tqItemPtr parent = direction->GetParent(0).lock(); parent && parent->GetAnchor(anchor))
        direction->SetAttachPoint(anchor, 0);
}

void PlacementRules::PlaceDistance(tqDrawView& view, const tqItemWeakPtr& item)
{
    tqDoc* doc = view.GetDoc();
    tqZoom* zoom = view.GetZoom();
    const auto distance = std::dynamic_pointer_cast<tqDistance>(item.lock());
    if (!doc || !zoom || !distance)
        return;
    if (std::dynamic_pointer_cast<tqCurveAttachment>(distance->GetBehavior()))
    {
        if (auto* length = dynamic_cast<tqArcDistance*>(distance.get()))
            PlaceArcLength(*zoom, *length);
        return;
    }
    auto attachment = std::dynamic_pointer_cast<tqTwoPointAttachment>(distance->GetBehavior());
    if (!attachment)
        return;
    const tqItemWeakPtr first = distance->GetParent(0);
    const tqItemWeakPtr second = distance->GetParent(1);
    if (std::dynamic_pointer_cast<tqPoint>(first.lock()) && std::dynamic_pointer_cast<tqPoint>(second.lock()))
    {
        tqDrawView::DistanceGenerator::ChooseSideVisitor chooser(first, second);
        doc->VisitItems(chooser, tqDoc::PriorityOrder);
        int vote = chooser.GetVote();
        if (vote == 0)
            vote = SideOfViewCentre(view, *zoom, *distance);
        if (vote != 0)
            attachment->SetSide(vote > 0);
    }
    else
        attachment->SetSide(true);
    // The label starts an eighth of the distance away; placing it there
    // lets the attachment keep the parameters that give that place.
    const s_point p0 = distance->GetEndPoint(0);
    const s_point p1 = distance->GetEndPoint(1);
    const double length = std::hypot((p1.x - p0.x).Value(), (p1.y - p0.y).Value());
    const ZRReal previous = attachment->GetOffset();
    attachment->SetOffset(ZRReal(length / 8));
    const s_point position = attachment->GetAttachPoint(*distance, 0);
    attachment->SetOffset(previous);
    attachment->SetAttachPoint(*distance, position, 0);
}

void PlacementRules::PlaceProportion(tqDrawView&, const tqItemWeakPtr& item)
{
    const auto proportion = std::dynamic_pointer_cast<tqPointProportional>(item.lock());
    if (!proportion)
        return;
    if (auto attachment = std::dynamic_pointer_cast<tqPointProportionalAttachment>(proportion->GetBehavior()))
        attachment->SetAngle(ZRReal(std::numbers::pi / 6));
}

void PlacementRules::PlaceEquation(tqDrawView& view, const tqItemWeakPtr& item)
{
    const auto equation = std::dynamic_pointer_cast<tqFunctionEquationMeasure>(item.lock());
    if (!equation)
    {
        PlaceByDefault(view, item);
        return;
    }
    s_point anchor(0, 0);
    const tqItemPtr parent = equation->GetParentCount() == 1 ? equation->GetParent(0).lock() : nullptr;
    if (!parent || !parent->GetAnchor(anchor))
        return;
    const gobject* curve = gobject_ptr_object(parent->GetEngineObject());
    auto attachment = std::dynamic_pointer_cast<tqFunctionEquationMeasureAttachment>(equation->GetBehavior());
    s_point onCurve(0, 0);
    ZRReal parameter{0};
    if (!curve || !attachment || !curve->project_point(anchor, onCurve, parameter))
        return;
    attachment->SetParameter(parameter);
    equation->SetAttachPoint(anchor, 0);
}

void PlacementRules::PlacePinReaction(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlaceAboutPoint<tqPinReactionMeasure>(view, item);
}

void PlacementRules::PlaceVelocity(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlaceAboutPoint<tqVelocityAccelerationMeasure>(view, item);
}

tqDrawView::DistanceGenerator::ChooseSideVisitor::ChooseSideVisitor(const tqItemWeakPtr& first,
                                                                    const tqItemWeakPtr& second)
{
    const tqItemPtr a = first.lock();
    const tqItemPtr b = second.lock();
    valid = a && b && a->GetPosition(ends[0]) && b->GetPosition(ends[1]);
    if (!valid)
        return;
    directionX = (ends[1].x - ends[0].x).Value();
    directionY = (ends[1].y - ends[0].y).Value();
}

void tqDrawView::DistanceGenerator::ChooseSideVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr&)
{
    s_point segmentEnds[2] = {s_point(0, 0), s_point(0, 0)};
    if (!valid || !item.GetFirstPointCoordinates(segmentEnds[0]) ||
        !item.GetSecondPointCoordinates(segmentEnds[1]))
        return;
    // A segment that leaves one of the two points shows which side is taken.
    int matches = 0;
    s_point from(0, 0);
    s_point to(0, 0);
    for (const s_point& end : ends)
        for (int index = 0; index < 2; ++index)
            if (Coincide(end, segmentEnds[index]))
            {
                ++matches;
                from = end;
                to = segmentEnds[1 - index];
            }
    if (matches != 1)
        return;
    const double gamma =
        TurnBetween(directionX, directionY, (to.x - from.x).Value(), (to.y - from.y).Value());
    if (gamma > 0 && gamma < std::numbers::pi)
        ++leftCount;
    else if (gamma > std::numbers::pi)
        ++rightCount;
}

int tqDrawView::DistanceGenerator::ChooseSideVisitor::GetVote() const
{
    if (!valid || leftCount == rightCount)
        return 0;
    return rightCount < leftCount ? -1 : 1;
}

bool tqDrawView::DistanceGenerator::ChooseSideVisitor::Coincide(const s_point& a, const s_point& b)
{
    return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value()) <= 1e-9;
}
