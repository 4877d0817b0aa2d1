#include "document/items/tqMultiConstraint.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/graph_kind.h"

#include <algorithm>
#include <set>
#include <wx/intl.h>

tqMultiConstraintBase::tqMultiConstraintBase(const RefCountPtr& firstElement) : elements{firstElement} {}

void tqMultiConstraintBase::GetElements(std::vector<RefCountPtr>& out, bool append) const
{
    if (!append)
        out.clear();
    out.insert(out.end(), elements.begin(), elements.end());
}

void tqMultiConstraintBase::SetElements(const std::vector<RefCountPtr>& newElements)
{
    if (&newElements != &elements)
        elements = newElements;
    ClearObjectSelection();
}

bool tqMultiConstraintBase::IsObjectSelected(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < objectSelection.size() && objectSelection[index];
}

void tqMultiConstraintBase::SetObjectSelected(int index, bool value)
{
    if (index < 0)
        return;
    if (static_cast<size_t>(index) >= objectSelection.size())
        objectSelection.resize(static_cast<size_t>(index) + 1, false);
    objectSelection[index] = value;
}

void tqMultiConstraintBase::ClearObjectSelection()
{
    objectSelection.clear();
    for (const RefCountPtr& element : elements)
        gobject_ptr_set_selected(element, false);
}

bool tqMultiConstraintBase::InvolvesObject(const RefCountPtr& object) const
{
    for (const RefCountPtr& element : elements)
    {
        RefCountPtr first;
        RefCountPtr second;
        if (ElementObjects(element, first, second) &&
            (first.Get() == object.Get() || second.Get() == object.Get()))
            return true;
    }
    return false;
}

void tqMultiConstraintBase::CollectObjects(std::vector<RefCountPtr>& out, bool append) const
{
    if (!append)
        out.clear();
    std::set<const RefCountObject*> seen;
    for (const RefCountPtr& element : elements)
    {
        RefCountPtr pair[2];
        if (!ElementObjects(element, pair[0], pair[1]))
            continue;
        for (const RefCountPtr& object : pair)
            if (object && seen.insert(object.Get()).second)
                out.push_back(object);
    }
}

RefCountPtr tqMultiConstraintBase::GetFirstObject() const
{
    RefCountPtr first;
    RefCountPtr second;
    if (elements.empty() || !ElementObjects(elements.front(), first, second))
        return RefCountPtr();
    return first;
}

bool tqMultiConstraintBase::IsSelected() const
{
    return std::find(objectSelection.begin(), objectSelection.end(), true) != objectSelection.end();
}

bool tqMultiConstraintBase::SetSelected(bool selected)
{
    for (int index = 0; index <= static_cast<int>(elements.size()); ++index)
        SetObjectSelected(index, selected);
    return true;
}

void tqMultiConstraintBase::GetParentItems(std::vector<tqItemWeakPtr>& parents,
                                           tqItem::ItemLookup& lookup) const
{
    std::vector<RefCountPtr> objects;
    CollectObjects(objects, false);
    parents.clear();
    for (const RefCountPtr& object : objects)
        parents.push_back(lookup.Find(object));
}

void tqMultiConstraintBase::GetParents(std::vector<tqItemWeakPtr>& parents, int) const
{
    parents.insert(parents.end(), memberItems.begin(), memberItems.end());
}

void tqMultiConstraintBase::FindMemberItems(tqItem::ItemLookup& lookup)
{
    GetParentItems(memberItems, lookup);
}

void tqCongruenceConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqCongruenceConstraint::GetTypeName() const
{
    return wxGetTranslation("congruence");
}

bool tqCongruenceConstraint::ElementObjects(const RefCountPtr& element, RefCountPtr& first,
                                            RefCountPtr& second) const
{
    const auto* congruence = dynamic_cast<const gcongruence*>(gobject_ptr_as_congruence(element));
    if (congruence == nullptr)
        return false;
    first = RefCountPtr(congruence->congruence_segment(0));
    second = RefCountPtr(congruence->congruence_segment(1));
    return true;
}

void tqParallelConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqParallelConstraint::GetTypeName() const
{
    return wxGetTranslation("parallel");
}

bool tqParallelConstraint::ElementObjects(const RefCountPtr& element, RefCountPtr& first,
                                          RefCountPtr& second) const
{
    const gobject* object = gobject_ptr_object(element);
    if (object == nullptr || object->kind_code() != graph_kind::gangle)
        return false;
    const auto* angle = static_cast<const edge*>(object);
    first = RefCountPtr(angle->first());
    second = RefCountPtr(angle->second());
    return true;
}

namespace
{
int congruenceTicks = 1;
int parallelTicks = 1;
} // namespace

tqMarkAnnotation::tqMarkAnnotation(const tqItemWeakPtr& annotated, int& classTicks)
    : annotated(annotated), classTicks(&classTicks)
{
    tqDisplayProperties properties = GetDisplayProperties();
    properties.SetTicCount(classTicks);
    SetDisplayProperties(properties);
}

void tqMarkAnnotation::RememberStyle(const tqDisplayProperties& properties)
{
    *classTicks = properties.GetTicCount(25);
}

void tqMarkAnnotation::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqItem::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_TIC_COUNT);
    kept &= ~(PropertySelector(DP_TEXT_COLOUR) | PropertySelector(DP_TEXT_FONT));
}

bool tqMarkAnnotation::SetSelected(bool value)
{
    selected = value;
    return true;
}

tqCongruenceAnnotation::tqCongruenceAnnotation(const tqItemWeakPtr& annotated)
    : tqMarkAnnotation(annotated, congruenceTicks)
{
}

void tqCongruenceAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqCongruenceAnnotation::GetTypeName() const
{
    return wxGetTranslation("congruence annotation");
}

int tqCongruenceAnnotation::GetClassTickCount()
{
    return congruenceTicks;
}

void tqCongruenceAnnotation::SetClassTickCount(int ticks)
{
    congruenceTicks = ticks;
}

tqParallelAnnotation::tqParallelAnnotation(const tqItemWeakPtr& annotated)
    : tqMarkAnnotation(annotated, parallelTicks)
{
}

void tqParallelAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqParallelAnnotation::GetTypeName() const
{
    return wxGetTranslation("parallel annotation");
}

int tqParallelAnnotation::GetClassTickCount()
{
    return parallelTicks;
}

void tqParallelAnnotation::SetClassTickCount(int ticks)
{
    parallelTicks = ticks;
}
