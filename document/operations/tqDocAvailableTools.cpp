// The tools the current selection offers: one set of 64 bits, computed
// again only after the selection changed.

#include "document/core/tqDoc.h"
#include "document/core/tqDocAreaPerimeterVisitors.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/core/tqSelectionType.h"
#include "document/items/EngineObjectQueries.h"
#include "document/search/tqDocRelationSearchVisitors.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gsegment.h"

#include <initializer_list>
#include <vector>

namespace
{
// One bit per tool; several commands of the view may share one.
enum ToolBit : int
{
    AngleAnnotationBit = 0,
    AngleBisectorBit = 1,
    AngleConstraintBit = 3,
    AngleMeasureBit = 4,
    AreaMeasureBit = 5,
    RadiusAnnotationBit = 7,
    RadiusConstraintBit = 8,
    RadiusMeasureBit = 9,
    CongruenceAnnotationBit = 10,
    CongruenceBit = 11,
    CoordinateAnnotationBit = 12,
    CoordinateConstraintBit = 13,
    CoordinateMeasureBit = 14,
    DilationBit = 15,
    DirectionAnnotationBit = 16,
    DirectionConstraintBit = 17,
    DirectionMeasureBit = 18,
    DistanceAnnotationBit = 19,
    DistanceConstraintBit = 20,
    DistanceMeasureBit = 21,
    EnvelopeBit = 22,
    EquationConstraintBit = 23,
    EquationMeasureBit = 24,
    IncidenceBit = 27,
    IntersectionBit = 28,
    LocusBit = 32,
    MidpointBit = 34,
    ParallelLineBit = 36,
    ParallelAnnotationBit = 37,
    ParallelConstraintBit = 38,
    PerimeterMeasureBit = 39,
    PerpendicularConstraintBit = 40,
    PerpendicularBisectorBit = 41,
    PerpendicularLineBit = 43,
    PointProportionalBit = 45,
    PolygonBit = 46,
    ReflectionBit = 47,
    RotationBit = 48,
    TangencyBit = 49,
    TangentToCurveBit = 50,
    TranslationBit = 52,
    VectorAnnotationBit = 54,
    VectorConstraintBit = 55,
    VectorMeasureBit = 56,
};

// Every quadrant of two lines shows an angle item.
constexpr int32_t AllQuadrants = 0xF;

bool IsStraight(const RefCountPtr& object)
{
    return gobject_ptr_as_linear(object) != nullptr;
}

// An implicit equation holds a circle, a conic or an infinite line; the
// engine gives no segment or vector an equation of its line.
bool TakesEquation(const RefCountPtr& object)
{
    const gobject* engineObject = gobject_ptr_object(object);
    return !IsStraight(object) || (engineObject != nullptr && engineObject->kind_code() == graph_kind::gline);
}

// The tool set of one selection. Each rule is judged on its own; the
// searches over the items run only for the rules whose codes apply.
class ToolSetBuilder
{
public:
    ToolSetBuilder(tqDoc& document, EngineFacade& facade, const tqSelectionType& type)
        : document(document), facade(facade), type(type)
    {
        for (const tqItemWeakPtr& entry : document.GetSelectedItems())
        {
            items.push_back(entry);
            const tqItemPtr item = entry.lock();
            objects.push_back(item ? item->GetEngineObject() : RefCountPtr());
        }
    }

    uint64_t Build()
    {
        SetKindTools();
        SetSingleObjectTools();
        SetAngleTools();
        SetDistanceTools();
        SetPointAndPartnerTools();
        SetCurvePairTools();
        SetMarkTools();
        // The polygon is made of the selected sides; the facade would also
        // find one through selected corner points.
        if (AnyOf({25, 26}) && facade.CanMakePolygonFromSelection())
            Set(PolygonBit);
        return tools;
    }

private:
    void Set(int bit) { tools |= uint64_t(1) << bit; }

    bool AnyOf(std::initializer_list<int32_t> codes) const
    {
        for (int32_t code : codes)
            if (type.Contains(code))
                return true;
        return false;
    }

    // Exactly that many items are selected and each has an engine object.
    bool HasObjects(size_t count) const
    {
        if (objects.size() != count)
            return false;
        for (const RefCountPtr& object : objects)
            if (!object)
                return false;
        return true;
    }

    // The two items the commands of two points take: the two selected
    // items, or the two ends of a single selected segment or vector, as the
    // document hands them out; each must have an engine object.
    bool FetchPair(RefCountPtr& first, RefCountPtr& second) const
    {
        tqItemWeakPtr one;
        tqItemWeakPtr other;
        if (!document.GetTwoSelectedItems(one, other))
            return false;
        const tqItemPtr a = one.lock();
        const tqItemPtr b = other.lock();
        first = a ? a->GetEngineObject() : RefCountPtr();
        second = b ? b->GetEngineObject() : RefCountPtr();
        return first && second;
    }

    bool HasPair() const
    {
        RefCountPtr first;
        RefCountPtr second;
        return FetchPair(first, second);
    }

    // Runs the search over all items; true when it found no item, so that
    // the command would make a new one.
    template <class Search> bool NoneFound(Search&& search)
    {
        document.VisitItems(search, tqDoc::PriorityOrder);
        return search.GetFound().expired();
    }

    // The tools that depend only on the kinds of the selected items.
    void SetKindTools()
    {
        if (type.Contains(12))
            Set(AngleBisectorBit);
        if (AnyOf({13, 18}))
            Set(CongruenceBit);
        const int32_t first = type.CodesInOrder().empty() ? 0 : type.CodesInOrder().front();
        const bool geometry = first >= 2 && first <= 30;
        if (geometry)
            Set(EnvelopeBit);
        // Arcs and n-gons have no images.
        if (geometry && type.GetArcCount() == 0 && type.GetNgonCount() == 0)
            for (int bit : {DilationBit, ReflectionBit, RotationBit, TranslationBit})
                Set(bit);
        if (AnyOf({2, 3, 4}))
            Set(LocusBit);
        // Two selected points, or a single segment or vector as its two ends.
        if (type.Contains(11) && HasPair())
        {
            Set(MidpointBit);
            Set(PerpendicularBisectorBit);
        }
        if (type.Contains(19))
        {
            Set(ParallelLineBit);
            Set(PerpendicularLineBit);
        }
        if (AnyOf({6, 5, 4, 21, 9, 20}))
            Set(TangentToCurveBit);
    }

    // The quantities of one object: area, perimeter, radius, coordinates,
    // direction, arc length, equation and vector coefficients.
    void SetSingleObjectTools()
    {
        if (!HasObjects(1))
            return;
        const RefCountPtr& object = objects[0];
        tqDoc* doc = &document;
        if (AnyOf({8, 4, 34, 5}) && NoneFound(tqDoc::FindEquivalentAreaVisitor(doc, object)))
            Set(AreaMeasureBit);
        if (AnyOf({8, 4, 34}) && NoneFound(tqDoc::FindEquivalentPerimeterVisitor(doc, object)))
            Set(PerimeterMeasureBit);
        if (type.Contains(4) && NoneFound(tqDoc::FindEquivalentCircleRadiusVisitor(doc, object)))
        {
            Set(RadiusAnnotationBit);
            Set(RadiusMeasureBit);
            if (facade.CanAddRadiusConstraint(object))
                Set(RadiusConstraintBit);
        }
        if (type.Contains(2) && NoneFound(tqDoc::FindEquivalentCoordinateVisitor(doc, object)))
        {
            Set(CoordinateAnnotationBit);
            Set(CoordinateMeasureBit);
            if (facade.CanAddCoordinatesConstraint(object))
                Set(CoordinateConstraintBit);
        }
        if (type.Contains(3) && NoneFound(tqDoc::FindEquivalentDirectionVisitor(doc, object)))
        {
            Set(DirectionAnnotationBit);
            Set(DirectionMeasureBit);
            if (facade.CanAddDirectionConstraint(object))
                Set(DirectionConstraintBit);
        }
        if (type.Contains(10) && NoneFound(tqDoc::FindEquivalentArcDistanceVisitor(doc, object)))
        {
            Set(DistanceAnnotationBit);
            Set(DistanceMeasureBit);
        }
        if (AnyOf({5, 9, 3, 4, 6}))
        {
            Set(EquationMeasureBit);
            if (AnyOf({4, 3, 5}) && TakesEquation(object) && facade.CanAddEquationConstraint(object))
                Set(EquationConstraintBit);
        }
        if (type.Contains(7) && NoneFound(tqDoc::FindEquivalentVectorVisitor(doc, object)))
        {
            Set(VectorAnnotationBit);
            Set(VectorMeasureBit);
            // The coefficient constraint joins the vector's two end points.
            const gsegment* vector = gobject_ptr_as_segment_or_vector(object);
            if (vector != nullptr && vector->first_end_point() != nullptr &&
                vector->second_end_point() != nullptr &&
                facade.CanAddVectorDifferenceConstraint(RefCountPtr(vector->first_end_point()),
                                                        RefCountPtr(vector->second_end_point())))
                Set(VectorConstraintBit);
        }
    }

    // Free of the angle category: no angle, parallel or perpendicular
    // constraint joins the pair.
    bool AngleFree(const RefCountPtr& a, const RefCountPtr& b) const
    {
        return facade.CanAddAngleConstraint(a, b);
    }

    void SetAngleTools()
    {
        if (type.Contains(12) && HasObjects(2))
        {
            tqDoc::FindEquivalentAngleVisitor angles(&document, objects[0], objects[1]);
            document.VisitItems(angles, tqDoc::PriorityOrder);
            const bool free = AngleFree(objects[0], objects[1]);
            if (angles.GetQuadrantMask() != AllQuadrants)
            {
                Set(AngleAnnotationBit);
                Set(AngleMeasureBit);
                if (free)
                    Set(AngleConstraintBit);
            }
            if (free && NoneFound(tqDoc::FindEquivalentPerpendicularVisitor(objects[0], objects[1])))
                Set(PerpendicularConstraintBit);
        }
        if (AnyOf({12, 17}))
        {
            if (HasObjects(2) && AngleFree(objects[0], objects[1]))
                Set(ParallelConstraintBit);
            if (HasObjects(3) && AngleFree(objects[0], objects[1]) && AngleFree(objects[1], objects[2]) &&
                AngleFree(objects[2], objects[0]))
                Set(ParallelConstraintBit);
        }
    }

    // A single segment's distance is its length, between its two ends.
    void SetDistanceTools()
    {
        RefCountPtr first;
        RefCountPtr second;
        if (!AnyOf({12, 19, 11}) || !FetchPair(first, second))
            return;
        if (!NoneFound(tqDoc::FindEquivalentDistanceVisitor(&document, first, second)))
            return;
        Set(DistanceAnnotationBit);
        if (AnyOf({19, 11}))
            Set(DistanceMeasureBit);
        if (facade.CanAddDistanceConstraint(first, second) &&
            (!IsStraight(first) || !IsStraight(second) || AngleFree(first, second)))
            Set(DistanceConstraintBit);
    }

    // Incidence and proportional point: a point and the object it would
    // run on.
    void SetPointAndPartnerTools()
    {
        if (!AnyOf({19, 20}) || !HasObjects(2))
            return;
        const bool firstIsPoint = gobject_ptr_as_gpoint(objects[0]) != nullptr;
        const bool secondIsPoint = gobject_ptr_as_gpoint(objects[1]) != nullptr;
        if (firstIsPoint == secondIsPoint)
            return;
        const RefCountPtr& point = firstIsPoint ? objects[0] : objects[1];
        const RefCountPtr& partner = firstIsPoint ? objects[1] : objects[0];
        // The incidence and tangency category: no such constraint joins them.
        if (!document.IncidenceExceedsIntersections(point, partner) &&
            NoneFound(tqDoc::FindEquivalentIncidenceVisitor(point, partner)) &&
            facade.CanAddDistanceLikeConstraint(point, partner))
            Set(IncidenceBit);
        if (NoneFound(tqDoc::FindEquivalentPointProportionalVisitor(point, partner)) &&
            facade.CanAddPointProportional(point, partner))
            Set(PointProportionalBit);
    }

    // Intersection points and tangency of two curves.
    void SetCurvePairTools()
    {
        if (!HasObjects(2))
            return;
        if (AnyOf({28, 27, 14, 13, 12}) && document.CanAddIntersection(objects[0], objects[1]))
            Set(IntersectionBit);
        if (AnyOf({28, 27, 14}) && NoneFound(tqDoc::FindEquivalentTangencyVisitor(objects[0], objects[1])) &&
            facade.CanAddDistanceLikeConstraint(objects[0], objects[1]))
            Set(TangencyBit);
    }

    // Congruence ticks and parallel arrows, offered while none of one to
    // three selected items carries one already; with more items selected
    // the marks are always offered.
    void SetMarkTools()
    {
        const bool congruence = (type.Contains(3) && type.Contains(11)) || AnyOf({13, 18});
        const bool parallel = AnyOf({3, 12, 17});
        if (!congruence && !parallel)
            return;
        const bool few = !items.empty() && items.size() <= 3;
        tqDoc::GetAnnotationParentsVisitor marks;
        if (few)
            document.VisitItems(marks, tqDoc::PriorityOrder);
        bool congruenceMarked = false;
        bool parallelMarked = false;
        if (few)
            for (const tqItemWeakPtr& item : items)
            {
                congruenceMarked = congruenceMarked || marks.IsCongruenceAnnotated(item);
                parallelMarked = parallelMarked || marks.IsParallelAnnotated(item);
            }
        if (congruence && !congruenceMarked)
            Set(CongruenceAnnotationBit);
        if (parallel && !parallelMarked)
            Set(ParallelAnnotationBit);
    }

    tqDoc& document;
    EngineFacade& facade;
    const tqSelectionType& type;
    std::vector<tqItemWeakPtr> items;
    std::vector<RefCountPtr> objects;
    uint64_t tools = 0;
};
} // namespace

uint64_t tqDoc::GetAvailableTools()
{
    if (IsSelectionChanged())
        UpdateAvailableTools();
    return GetCommandAvailability();
}

void tqDoc::UpdateAvailableTools()
{
    uint64_t tools = 0;
    if (EngineFacade* facade = ExistingEngine())
    {
        const tqSelectionType type = GetSelectionType();
        if (!type.IsEmpty())
            tools = ToolSetBuilder(*this, *facade, type).Build();
    }
    SetCommandAvailability(tools);
    SetSelectionChanged(false);
}
