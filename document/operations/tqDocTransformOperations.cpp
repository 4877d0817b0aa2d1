// Rotations, dilations, translations and reflections of listed items.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqTransform.h"
#include "document/managers/tqItemManager.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/operations/tqDocTransformVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"

#include <wx/intl.h>

namespace
{
constexpr int RotationKind = 0;
constexpr int DilationKind = 1;
constexpr int TranslationKind = 2;
constexpr int ReflectionKind = 3;

const char* const TransformLabels[] = {"Add Rotation", "Add Dilation", "Add Translation", "Add Reflection"};

const SymScalar* ScalarOf(const SymExpression& expression)
{
    return dynamic_cast<const SymScalar*>(expression.Object());
}

} // namespace

void tqDoc::FindEquivalentTranslationVisitor::Visit(tqTranslation& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.IsByVector(vector))
        found = self;
}

void tqDoc::FindEquivalentReflectionVisitor::Visit(tqReflection& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.IsInLine(line))
        found = self;
}

std::weak_ptr<tqRotation> tqDoc::AddRotation(const std::vector<tqItemWeakPtr>& items,
                                             const tqItemWeakPtr& centre, tqValueObjectPtr angle)
{
    // The angle is read in radians.
    angle.SetAngleFlag(true);
    return std::dynamic_pointer_cast<tqRotation>(
        AddTransformation(items, centre, angle, RotationKind).lock());
}

std::weak_ptr<tqDilation> tqDoc::AddDilation(const std::vector<tqItemWeakPtr>& items,
                                             const tqItemWeakPtr& centre, const tqValueObjectPtr& factor)
{
    return std::dynamic_pointer_cast<tqDilation>(
        AddTransformation(items, centre, factor, DilationKind).lock());
}

std::weak_ptr<tqTranslation> tqDoc::AddTranslation(const std::vector<tqItemWeakPtr>& items,
                                                   const tqItemWeakPtr& vector)
{
    return std::dynamic_pointer_cast<tqTranslation>(
        AddTransformation(items, vector, tqValueObjectPtr(), TranslationKind).lock());
}

std::weak_ptr<tqReflection> tqDoc::AddReflection(const std::vector<tqItemWeakPtr>& items,
                                                 const tqItemWeakPtr& mirror)
{
    return std::dynamic_pointer_cast<tqReflection>(
        AddTransformation(items, mirror, tqValueObjectPtr(), ReflectionKind).lock());
}

tqItemWeakPtr tqDoc::AddTransformation(const std::vector<tqItemWeakPtr>& items, const tqItemWeakPtr& defining,
                                       const tqValueObjectPtr& value, int kind)
{
    if (kind < RotationKind || kind > ReflectionKind)
        return tqItemWeakPtr();
    tqDocUndo step(this, wxGetTranslation(TransformLabels[kind]));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const tqItemPtr definingItem = defining.lock();
    if (!itemSet || !definingItem || !definingItem->GetEngineObject())
        return tqItemWeakPtr();
    const RefCountPtr definingObject = definingItem->GetEngineObject();
    EngineFacade* facade = GetEngine();

    std::shared_ptr<tqTransform> transform;
    bool reused = false;
    switch (kind)
    {
    case RotationKind:
    case DilationKind:
    {
        const SymExpression expression = value.GetExpression(0);
        const SymScalar* amount = ScalarOf(expression);
        if (amount == nullptr)
            return tqItemWeakPtr();
        // An amount in variables starts at its own number, so that a fresh
        // variable worth 0 (1 for a factor) maps every item onto itself.
        const RefCountPtr handle = kind == RotationKind
                                       ? facade->CreateRotation(definingObject, *amount, amount->Value())
                                       : facade->CreateDilation(definingObject, *amount, amount->Value());
        if (!handle)
            return tqItemWeakPtr();
        if (kind == RotationKind)
            transform = std::make_shared<tqRotation>(handle, definingItem, value);
        else
            transform = std::make_shared<tqDilation>(handle, definingItem, value);
        break;
    }
    case TranslationKind:
    case ReflectionKind:
    {
        tqItemWeakPtr found;
        if (kind == TranslationKind)
        {
            FindEquivalentTranslationVisitor search(definingObject);
            VisitItemsOrdered(search, false);
            found = search.GetFound();
        }
        else
        {
            FindEquivalentReflectionVisitor search(definingObject);
            VisitItemsOrdered(search, false);
            found = search.GetFound();
        }
        if (const auto existing = std::dynamic_pointer_cast<tqTransform>(found.lock()))
        {
            SetItemHidden(existing, false);
            transform = existing;
            reused = true;
            break;
        }
        const RefCountPtr handle = kind == TranslationKind ? facade->CreateTranslation(definingObject)
                                                           : facade->CreateReflection(definingObject);
        if (!handle)
            return tqItemWeakPtr();
        if (kind == TranslationKind)
            transform = std::make_shared<tqTranslation>(handle, definingItem);
        else
            transform = std::make_shared<tqReflection>(handle, definingItem);
        break;
    }
    default:
        break;
    }
    guard.Changed();
    ApplyTransformation(transform, items);
    // The images come first in the draw order; a new transformation goes on
    // top of them.
    if (!reused)
        itemSet->Insert(transform);
    Modify(true);
    step.unchanged = false;
    guard.Succeeded();
    return transform;
}

bool tqDoc::AddTransformation(const tqItemWeakPtr& transformation, const RefCountPtr& engineObject,
                              const std::vector<tqTransformEntry>& sources,
                              const std::vector<tqTransformEntry>& images)
{
    if (!itemSet || !transformManager)
        return false;
    if (!tqTransformConstraintManager::BindImages(*this, transformation, engineObject, sources, images))
        return false;
    if (const tqItemPtr item = transformation.lock())
        itemSet->Insert(item);
    return true;
}

void tqDoc::ApplyTransformation(const tqItemWeakPtr& transformation, const std::vector<tqItemWeakPtr>& items)
{
    const auto transform = std::dynamic_pointer_cast<tqTransform>(transformation.lock());
    if (!transform || !itemSet || !transform->GetEngineObject())
        return;
    tqDocUpdateBatch batch(this);
    // The marks the listed objects get for the engine are taken off again
    // from those that had none, so that the engine's selection is left as
    // the user's selection made it.
    std::vector<tqItemWeakPtr> marked;
    for (const tqItemWeakPtr& entry : items)
        if (const tqItemPtr item = entry.lock())
            if (const RefCountPtr object = item->GetEngineObject();
                object && !gobject_ptr_test_flag_bit10(object))
                marked.push_back(entry);
    SelectEngineObjects(items, true);
    TransformObjectCreationHandler handler(this, transform);
    GetEngine()->CreateImagesOfSelection(transform->GetEngineObject(), handler);
    SelectEngineObjects(marked, false);
}
