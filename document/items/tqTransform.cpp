#include "document/items/tqTransform.h"

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocDrawOrderList.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqFunction.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLine.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqVector.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGCentralTransform.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <wx/intl.h>

namespace
{
// The offset of the label of a rotation or dilation from its centre.
const s_vector CentralLabelOffset(-0.2, 0.2);

bool HasKind(const RefCountPtr& handle, int32_t kind)
{
    const gobject* object = gobject_ptr_object(handle);
    return object != nullptr && object->kind_code() == kind;
}

// The amount of a rotation or dilation of the kind, as the engine holds it.
tqValueObjectPtr ReadAmount(const RefCountPtr& handle, int32_t kind, bool angle)
{
    auto* central = dynamic_cast<SymGCentralTransform*>(gobject_ptr_object(handle));
    if (central == nullptr || !HasKind(handle, kind))
        return tqValueObjectPtr();
    tqValueObjectPtr value(SymExpression(central->Value()), 0);
    if (angle)
        value.SetAngleFlag(true);
    return value;
}

// The amount as a complete result: in real mode the engine's number.
tqResult AmountResult(const RefCountPtr& handle, int32_t kind, int mode, const tqValueObjectPtr& stored,
                      bool angle)
{
    tqValueObjectPtr value = stored;
    auto* central = dynamic_cast<SymGCentralTransform*>(gobject_ptr_object(handle));
    if (mode == 1 && central != nullptr && HasKind(handle, kind))
        value = tqValueObjectPtr(SymExpression(SymScalar(central->NumericValue())), 0);
    if (angle && value.HasValue())
        value.SetAngleFlag(true);
    return tqResult(value, ResultComplete);
}

wxString PlainText(const tqResult& result)
{
    const SymExpression expression = result.value.GetExpression(0);
    return expression.IsEmpty() ? wxString() : wxString(expression.Print(15));
}

void Attach(tqAttachedItem& item, const tqItemWeakPtr& parent, const s_vector& offset)
{
    item.SetParent(parent, 0);
    auto behavior = std::make_shared<tqPointAttachment>();
    behavior->SetOffset(offset);
    item.SetBehavior(behavior);
}

// The engine curve's own parameter range; (0, 0) for another object.
void CurveDomain(gobject* curve, ZRReal& lo, ZRReal& hi)
{
    lo = ZRReal(0);
    hi = ZRReal(0);
    if (auto* parametric = dynamic_cast<SymGAbstractParametricCurve*>(curve))
    {
        lo = parametric->LowerEnd();
        hi = parametric->UpperEnd();
    }
}
} // namespace

tqRotation::tqRotation(const RefCountPtr& handle, const tqItemWeakPtr& centre, const tqValueObjectPtr& angle)
{
    tqRotation::SetEngineObject(handle);
    Attach(*this, centre, CentralLabelOffset);
    if (angle.HasValue())
    {
        value = angle;
        value.SetAngleFlag(true);
    }
}

void tqRotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqRotation::SetEngineObject(const RefCountPtr& handle)
{
    if (HasKind(handle, graph_kind::grotation))
    {
        engineObject = handle;
        value = ReadAmount(handle, graph_kind::grotation, true);
    }
    return true;
}

wxString tqRotation::GetTypeName() const
{
    return wxGetTranslation("rotation");
}

tqResult tqRotation::GetAngleValue() const
{
    return AmountResult(engineObject, graph_kind::grotation, calculationMode, value, true);
}

wxString tqRotation::GetAngleText() const
{
    return PlainText(GetAngleValue());
}

tqDilation::tqDilation(const RefCountPtr& handle, const tqItemWeakPtr& centre, const tqValueObjectPtr& factor)
{
    tqDilation::SetEngineObject(handle);
    Attach(*this, centre, CentralLabelOffset);
    if (factor.HasValue())
        value = factor;
}

void tqDilation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqDilation::SetEngineObject(const RefCountPtr& handle)
{
    if (HasKind(handle, graph_kind::gdilatation))
    {
        engineObject = handle;
        value = ReadAmount(handle, graph_kind::gdilatation, false);
    }
    return true;
}

wxString tqDilation::GetTypeName() const
{
    return wxGetTranslation("dilation");
}

tqResult tqDilation::GetFactorValue() const
{
    return AmountResult(engineObject, graph_kind::gdilatation, calculationMode, value, false);
}

wxString tqDilation::GetFactorText() const
{
    return PlainText(GetFactorValue());
}

tqReflection::tqReflection(const RefCountPtr& handle, const tqItemWeakPtr& mirror)
{
    tqReflection::SetEngineObject(handle);
    Attach(*this, mirror, s_vector(0, 0));
}

void tqReflection::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqReflection::SetEngineObject(const RefCountPtr& handle)
{
    if (!HasKind(handle, graph_kind::greflection))
        return false;
    engineObject = handle;
    return true;
}

wxString tqReflection::GetTypeName() const
{
    return wxGetTranslation("reflection");
}

bool tqReflection::IsInLine(const RefCountPtr& line) const
{
    const auto mirror = std::dynamic_pointer_cast<tqLine>(GetParent(0).lock());
    return mirror && line && mirror->GetEngineObject().Get() == line.Get();
}

tqTranslation::tqTranslation(const RefCountPtr& handle, const tqItemWeakPtr& vector)
{
    tqTranslation::SetEngineObject(handle);
    Attach(*this, vector, s_vector(0, 0));
}

void tqTranslation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqTranslation::SetEngineObject(const RefCountPtr& handle)
{
    if (!HasKind(handle, graph_kind::gtranslation))
        return false;
    engineObject = handle;
    return true;
}

wxString tqTranslation::GetTypeName() const
{
    return wxGetTranslation("translation");
}

bool tqTranslation::IsByVector(const RefCountPtr& vector) const
{
    const auto item = std::dynamic_pointer_cast<tqVector>(GetParent(0).lock());
    return item && vector && item->GetEngineObject().Get() == vector.Get();
}

void TransformObjectCreationHandler::image_made(gobject* source, gobject* image, int32_t flag)
{
    if (document == nullptr || !transform)
        return;
    auto& sources = transform->GetSourceItems();
    auto& images = transform->GetImageItems();
    if (images.empty())
        sources.clear();
    const RefCountPtr sourceHandle(source);
    const RefCountPtr imageHandle(image);
    const tqItemPtr sourceItem = document->FindItemForGObject(sourceHandle, false).lock();
    sources.push_back({sourceItem, flag != 0});

    tqItemPtr made;
    int backward = 0;
    ZRReal lo;
    ZRReal hi;
    const int32_t kind = image != nullptr ? image->kind_code() : -1;
    switch (kind)
    {
    case graph_kind::gcircle:
        made = document->AddItem(std::make_shared<tqCircle>(imageHandle));
        backward = 4;
        break;
    case graph_kind::gpoint:
        made = document->AddImagePoint(imageHandle, sourceItem);
        break;
    case graph_kind::gline:
        made = document->AddItem(std::make_shared<tqLineInfinite>(imageHandle));
        break;
    case graph_kind::gcurvilinear_polygon:
        made = document->AddItem(std::make_shared<tqPolygon>(imageHandle));
        if (auto* polygon = dynamic_cast<gcurvilinear_polygon*>(source))
            backward = 2 * polygon->side_count();
        break;
    case graph_kind::gsegment:
        made = document->AddItem(std::make_shared<tqLineSegment>(imageHandle));
        backward = 4;
        break;
    case graph_kind::gvector:
        made = document->AddItem(std::make_shared<tqVector>(imageHandle));
        backward = 4;
        break;
    case graph_kind::function_graph:
    {
        CurveDomain(image, lo, hi);
        auto function = std::make_shared<tqCartesianFunction>(imageHandle, lo, hi);
        function->SetTransform(true);
        made = document->AddItem(function);
        break;
    }
    case graph_kind::polar_function:
    case graph_kind::parametric_curve:
    case graph_kind::draggable_parametric_curve:
    {
        CurveDomain(image, lo, hi);
        auto curve = std::make_shared<tqParametricCurve>(imageHandle, lo, hi);
        curve->SetTransform(true);
        made = document->AddItem(curve);
        break;
    }
    case graph_kind::gcentral_conic:
        if (const auto conic = std::dynamic_pointer_cast<tqConic>(sourceItem))
        {
            made = document->AddItem(std::make_shared<tqConic>(imageHandle));
            backward = conic->GetConicKind() == tqConic::Parabola ? 4 : 6;
        }
        break;
    case graph_kind::locus:
    case graph_kind::envelope:
    case graph_kind::circle_envelope:
        CurveDomain(image, lo, hi);
        made = document->AddItem(std::make_shared<tqLocus>(imageHandle, lo, hi));
        break;
    default:
        break;
    }
    if (made && backward > 0)
        document->ArrangeItem(made, tqDocDrawOrderList::SendBackwardMode, backward);
    if (made && sourceItem)
        made->SetDisplayProperties(sourceItem->GetDisplayProperties());
    images.push_back({made, flag != 0});
}

void SelectEngineObjects(const std::vector<tqItemWeakPtr>& items, bool selected)
{
    for (const tqItemWeakPtr& entry : items)
        if (const tqItemPtr item = entry.lock())
            if (const RefCountPtr object = item->GetEngineObject())
                gobject_ptr_set_selected(object, selected);
}
