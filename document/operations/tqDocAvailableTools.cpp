// The tools the current selection offers: one set of 64 bits, computed
// again only after the selection changed.

#include "document/core/tqDoc.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/core/tqSelectionType.h"
#include "document/items/EngineObjectQueries.h"
#include "geometry/engine/EngineFacade.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace
{
// The bits of the tools that need only the kinds of the selected items.
constexpr int AngleBisectorBit = 1;
constexpr int CongruenceBit = 11;
constexpr int EnvelopeBit = 22;
constexpr int LocusBit = 32;
constexpr int MidpointBit = 34;
constexpr int PerpendicularBisectorBit = 41;
constexpr int ParallelLineBit = 36;
constexpr int PerpendicularLineBit = 43;
constexpr int TangentToCurveBit = 50;
constexpr int TransformationBits[] = {15, 47, 48, 52};
constexpr int AngleAnnotationBit = 0;
constexpr int AngleConstraintBit = 3;
constexpr int AngleMeasureBit = 4;
constexpr int DistanceAnnotationBit = 19;
constexpr int DistanceConstraintBit = 20;
constexpr int DistanceMeasureBit = 21;
constexpr int ParallelConstraintBit = 38;
constexpr int PerpendicularConstraintBit = 40;
// Every quadrant of two lines shows an angle item.
constexpr int32_t AllQuadrants = 0xF;

bool IsStraight(const RefCountPtr& object)
{
    return gobject_ptr_as_linear(object) != nullptr;
}

bool AnyOf(const tqSelectionType& type, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes)
        if (type.Contains(code))
            return true;
    return false;
}
} // namespace

void tqDoc::SetPairTools(const tqSelectionType& type, const std::function<void(int)>& set)
{
    std::vector<RefCountPtr> objects;
    for (const tqItemWeakPtr& entry : GetSelectedItems())
        if (const tqItemPtr item = entry.lock())
            objects.push_back(item->GetEngineObject());
    EngineFacade& facade = *GetEngine();
    // Free of the angle category: no angle, parallel or perpendicular
    // constraint joins the pair.
    const auto angleFree = [&](const RefCountPtr& a, const RefCountPtr& b)
    { return facade.CanAddAngleConstraint(a, b); };
    const bool two = objects.size() == 2 && objects[0] && objects[1];
    if (type.Contains(12) && two)
    {
        FindEquivalentAngleVisitor angles(this, objects[0], objects[1]);
        VisitItems(angles, PriorityOrder);
        if (angles.GetQuadrantMask() != AllQuadrants)
        {
            set(AngleAnnotationBit);
            set(AngleMeasureBit);
            if (angleFree(objects[0], objects[1]))
                set(AngleConstraintBit);
        }
        if (angleFree(objects[0], objects[1]))
            set(PerpendicularConstraintBit);
    }
    if (AnyOf(type, {12, 17}))
    {
        if (two && angleFree(objects[0], objects[1]))
            set(ParallelConstraintBit);
        if (objects.size() == 3 && objects[0] && objects[1] && objects[2] &&
            angleFree(objects[0], objects[1]) && angleFree(objects[1], objects[2]) &&
            angleFree(objects[2], objects[0]))
            set(ParallelConstraintBit);
    }
    if (AnyOf(type, {12, 19, 11}) && two)
    {
        FindEquivalentDistanceVisitor distances(this, objects[0], objects[1]);
        VisitItems(distances, PriorityOrder);
        if (distances.GetFound().expired())
        {
            set(DistanceAnnotationBit);
            if (AnyOf(type, {19, 11}))
                set(DistanceMeasureBit);
            if (facade.CanAddDistanceLikeConstraint(objects[0], objects[1]) &&
                (!IsStraight(objects[0]) || !IsStraight(objects[1]) || angleFree(objects[0], objects[1])))
                set(DistanceConstraintBit);
        }
    }
}

uint64_t tqDoc::GetAvailableTools()
{
    if (IsSelectionChanged())
        UpdateAvailableTools();
    return GetCommandAvailability();
}

void tqDoc::UpdateAvailableTools()
{
    uint64_t tools = 0;
    const auto set = [&](int bit) { tools |= uint64_t(1) << bit; };
    if (ExistingEngine() != nullptr)
    {
        const tqSelectionType type = GetSelectionType();
        if (!type.IsEmpty())
        {
            if (type.Contains(12))
                set(AngleBisectorBit);
            if (AnyOf(type, {13, 18}))
                set(CongruenceBit);
            const int32_t first = type.CodesInOrder().empty() ? 0 : type.CodesInOrder().front();
            const bool geometry = first >= 2 && first <= 30;
            if (geometry)
                set(EnvelopeBit);
            // Arcs and n-gons have no images.
            if (geometry && type.GetArcCount() == 0 && type.GetNgonCount() == 0)
                for (int bit : TransformationBits)
                    set(bit);
            if (AnyOf(type, {2, 3, 4}))
                set(LocusBit);
            if (type.Contains(11))
            {
                set(MidpointBit);
                set(PerpendicularBisectorBit);
            }
            if (type.Contains(19))
            {
                set(ParallelLineBit);
                set(PerpendicularLineBit);
            }
            if (AnyOf(type, {6, 5, 4, 21, 9, 20}))
                set(TangentToCurveBit);
            SetPairTools(type, set);
        }
    }
    SetCommandAvailability(tools);
    SetSelectionChanged(false);
}
