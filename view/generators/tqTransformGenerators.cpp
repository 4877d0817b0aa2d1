#include "view/generators/tqTransformGenerators.h"

#include "algebra/names/ZRName.h"
#include "document/items/tqTransform.h"
#include "document/operations/tqFreshValues.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/translation.h>

#include <utility>

namespace
{
// A fresh variable of the name kind with the numeric value, in the
// document's current angle mode.
tqValueObjectPtr FreshValue(tqDoc& doc, int32_t kind, double value)
{
    ZRName name;
    doc.GetEngine()->NextName(name, kind, true);
    return tqValueObjectPtr(SymExpression(SymScalar(name, ZRReal(value))), GetCurrentAngleMode());
}
} // namespace

TransformGeneratorFields::TransformGeneratorFields(std::vector<tqItemWeakPtr> items, tqItemWeakPtr reference)
    : items(std::move(items)), reference(std::move(reference))
{
}

tqItemWeakPtr tqDrawView::ReflectionGenerator::Generate(tqDoc& doc)
{
    return doc.AddReflection(items, reference);
}

wxString tqDrawView::ReflectionGenerator::GetCommandName()
{
    return _("Add Reflection");
}

tqItemWeakPtr tqDrawView::RotationGenerator::Generate(tqDoc& doc)
{
    return doc.AddRotation(items, reference, FreshValue(doc, FreshValues::AngleNames, 0));
}

wxString tqDrawView::RotationGenerator::GetCommandName()
{
    return _("Add Rotation");
}

tqItemWeakPtr tqDrawView::DilationGenerator::Generate(tqDoc& doc)
{
    return doc.AddDilation(items, reference, FreshValue(doc, FreshValues::DistanceNames, 1));
}

wxString tqDrawView::DilationGenerator::GetCommandName()
{
    return _("Add Dilation");
}

tqItemWeakPtr tqDrawView::TranslationGenerator::Generate(tqDoc& doc)
{
    return doc.AddTranslation(items, reference);
}

wxString tqDrawView::TranslationGenerator::GetCommandName()
{
    return _("Add Translation");
}
