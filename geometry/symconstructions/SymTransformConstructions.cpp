#include "geometry/symconstructions/SymTransformConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGCentralTransform.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGDilatation.h"
#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGParametricCurve.h"
#include "geometry/engine/SymGReflection.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/object_shape.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

void SymConstructReflection::evaluate()
{
    construct_reflection::evaluate();
    SymBasicGeomObj* image = SymBasicGeomObj::FromGobject(target());
    const SymBasicGeomObj* known = SymBasicGeomObj::FromGobject(source());
    const SymBasicGeomObj* axis = SymBasicGeomObj::FromGobject(mirror());
    if (!image || !known || !axis)
        return;
    const SymTransform map = MakeReflection(axis->GetLine(), GetFormulas());
    if (object_shape::is_line_like(*source()))
    {
        const SymLine line = TransformLine(map, known->GetLine());
        image->SetLine(orientation_sign() == -1 ? line.Negated() : line);
    }
    else if (source()->display_kind() == object_shape::Point)
        image->SetPoint(TransformPoint(map, known->GetPoint()));
}

void SymConstructReflectionPP::evaluate()
{
    construct_reflection_p_p::evaluate();
    auto* reflection = dynamic_cast<SymGReflection*>(SymGTransform::FromGobject(target()));
    const SymBasicGeomObj* p = SymBasicGeomObj::FromGobject(first_point());
    const SymBasicGeomObj* q = SymBasicGeomObj::FromGobject(second_point());
    if (!reflection || !p || !q)
        return;
    reflection->SetAxis(SymGeometryFormulas::PerpendicularBisector(p->GetPoint(), q->GetPoint()));
    reflection->update_exact_transform();
}

void SymConstructReflectionL::evaluate()
{
    construct_reflection_l::evaluate();
    auto* reflection = dynamic_cast<SymGReflection*>(SymGTransform::FromGobject(target()));
    const SymBasicGeomObj* axis = SymBasicGeomObj::FromGobject(defining());
    if (!reflection || !axis)
        return;
    reflection->SetAxis(axis->GetLine());
    reflection->update_exact_transform();
}

void SymConstructCentralTransformP::evaluate()
{
    construct_central_transform_p::evaluate();
    auto* central = dynamic_cast<SymGCentralTransform*>(SymGTransform::FromGobject(target()));
    const SymBasicGeomObj* centre = SymBasicGeomObj::FromGobject(defining());
    if (!central || !centre)
        return;
    central->SetCenter(centre->GetPoint());
    central->update_exact_transform();
}

void SymConstructTranslationV::evaluate()
{
    construct_translation_v::evaluate();
    auto* translation = dynamic_cast<SymGTranslation*>(SymGTransform::FromGobject(target()));
    const auto* by = dynamic_cast<const gsegment*>(defining());
    if (!translation || !by)
        return;
    translation->SetVector(SymGSegment::ExactEndDifference(*by));
}

void SymConstructTransformationImage::evaluate()
{
    construct_transformation_image::evaluate();
    const SymGTransform* transformation_part = SymGTransform::FromGobject(transformation());
    if (!transformation_part)
        return;
    const SymTransform map = transformation_part->ExactMap();
    const bool inverse = inverse_flag() != 0;
    const SymBasicGeomObj* known = SymBasicGeomObj::FromGobject(source());
    SymBasicGeomObj* image = SymBasicGeomObj::FromGobject(target());
    const SymGBasicEllipse* knownConic = SymGBasicEllipse::FromGobject(source());
    if (SymGBasicEllipse* imageConic = SymGBasicEllipse::FromGobject(target()); knownConic && imageConic)
        knownConic->TransformInto(*imageConic, map, inverse);
    else if (known && image)
        known->EvaluateImage(*image, map, inverse, orientation_sign());
    else if (!EvaluateCurveImage(map, inverse) && is_expression_curve(*target()))
        undo_curve_image();
}

bool SymConstructTransformationImage::EvaluateCurveImage(const SymTransform& map, bool inverse) const
{
    if (const auto* function = dynamic_cast<const SymGFunction*>(source()))
        return EvaluateFunctionImage(*function, map, inverse);
    const auto* parametric = dynamic_cast<const SymGParametricCurve*>(source());
    if (auto* determined = dynamic_cast<SymGParametricCurve*>(target()); parametric && determined)
    {
        parametric->EvaluateImage(*determined, map, inverse);
        return true;
    }
    const auto* known = dynamic_cast<const SymGCurve*>(source());
    auto* image = dynamic_cast<SymGCurve*>(target());
    SymScalar x;
    SymScalar y;
    if (!known || !image || !known->GetParametricEquations(x, y, true))
        return false;
    const SymPoint mapped = TransformPoint(inverse ? map.Inverse() : map, SymPoint(x, y));
    return image->TakeImageEquations(mapped.X(), mapped.Y(), *known);
}

bool SymConstructTransformationImage::EvaluateFunctionImage(const SymGFunction& function,
                                                            const SymTransform& map, bool inverse) const
{
    // A translated or dilated graph stays a graph; any other image is held
    // as a draggable parametric curve.
    if (auto* graph = dynamic_cast<SymGFunction*>(target()))
    {
        if (const auto* translation = dynamic_cast<const SymGTranslation*>(transformation()))
        {
            function.EvaluateTranslationImage(*graph, translation->Vector(), inverse);
            return true;
        }
        if (auto* dilatation = dynamic_cast<SymGDilatation*>(transformation()))
        {
            function.EvaluateDilatationImage(*graph, dilatation->Centre(), dilatation->Value(), inverse);
            return true;
        }
        return false;
    }
    auto* curve = dynamic_cast<SymGDraggableParametricCurve*>(target());
    if (!curve)
        return false;
    function.EvaluateGeneralImage(*curve, map, inverse);
    return true;
}
