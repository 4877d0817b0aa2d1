#include "document/items/mechanics/tqSpringDamperActuatorAttachment.h"

#include "document/items/bzAngleQuadrant.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "document/items/tqTwoPointAttachment.h"

namespace
{
constexpr int32_t Parts[] = {tqSpringDamperActuator::ActuatorPart, tqSpringDamperActuator::DamperPart,
                             tqSpringDamperActuator::SpringPart};
} // namespace

std::shared_ptr<tqAttachedItemBehavior> tqSpringDamperActuatorAttachment::Clone() const
{
    auto copy = std::make_shared<tqSpringDamperActuatorAttachment>();
    copy->elements = elements;
    return copy;
}

void tqSpringDamperActuatorAttachment::Move(tqAttachedItem& item, const s_vector& displacement)
{
    if (const auto element = ForKind(ElementKindOf(item)))
        element->Move(item, displacement);
}

void tqSpringDamperActuatorAttachment::OnNotify(tqAttachedItem& item)
{
    if (const auto element = ForKind(ElementKindOf(item)))
        element->OnNotify(item);
}

s_point tqSpringDamperActuatorAttachment::GetAttachPoint(const tqAttachedItem& item, int which)
{
    return GetAttachPointForKind(item, ElementKindOf(item), which);
}

void tqSpringDamperActuatorAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point,
                                                      int which)
{
    SetAttachPointForKind(item, point, ElementKindOf(item), which);
}

void tqSpringDamperActuatorAttachment::Scale(ZRReal factor)
{
    for (const auto& [kind, element] : elements)
        if (element)
            element->Scale(factor);
}

void tqSpringDamperActuatorAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    const auto* composite = dynamic_cast<const tqSpringDamperActuatorAttachment*>(other.get());
    if (composite == nullptr)
        return;
    for (const auto& [kind, element] : elements)
        if (element)
            element->CopyFrom(composite->ForKind(kind));
}

s_point tqSpringDamperActuatorAttachment::GetAttachPointForKind(const tqAttachedItem& item, int32_t kind,
                                                                int which)
{
    const auto element = ForKind(kind);
    return element ? element->GetAttachPoint(item, which) : s_point(0, 0);
}

void tqSpringDamperActuatorAttachment::SetAttachPointForKind(const tqAttachedItem& item, const s_point& point,
                                                             int32_t kind, int which)
{
    if (const auto element = ForKind(kind))
        element->SetAttachPoint(item, point, which);
}

int32_t tqSpringDamperActuatorAttachment::ElementKindOf(const tqAttachedItem& item)
{
    const auto* element = dynamic_cast<const tqSpringDamperActuator*>(&item);
    return element != nullptr ? element->GetActivePart() : -1;
}

std::shared_ptr<tqAttachedItemBehavior> tqSpringDamperActuatorAttachment::ForKind(int32_t kind) const
{
    if (kind < 0)
        return nullptr;
    const auto found = elements.find(kind);
    return found != elements.end() ? found->second : nullptr;
}

tqSpringDamperActuatorLinearAttachment::tqSpringDamperActuatorLinearAttachment()
{
    for (const int32_t part : Parts)
        elements[part] = std::make_shared<tqTwoPointAttachment>();
}

tqSpringDamperActuatorRotationalAttachment::tqSpringDamperActuatorRotationalAttachment()
{
    for (const int32_t part : Parts)
        elements[part] = std::make_shared<tqLineLineAngleAttachment>(bzAngleQuadrant(true, true));
}
