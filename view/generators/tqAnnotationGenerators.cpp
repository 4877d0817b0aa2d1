#include "view/generators/tqAnnotationGenerators.h"

#include "algebra/print/LayoutOptions.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/operations/tqFreshValues.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "view/generators/tqGeneratorSelection.h"
#include "view/generators/tqPlacementRules.h"

#include <wx/translation.h>

using namespace GeneratorSelection;

namespace
{
// The formula an annotation shows: the value's layout with its definitions.
RefCountPtr FormulaOf(const SymExpression& value)
{
    if (value.IsEmpty())
        return RefCountPtr();
    const tqValueObjectPtr object(value, GetCurrentAngleMode());
    const SymExpression expression = object.GetExpression(0);
    if (expression.IsEmpty())
        return RefCountPtr();
    LayoutOptions options;
    options.showDefinitions = 1;
    options.degrees = 0;
    options.digits = 7;
    options.writeVariableValues = 1;
    return expression.Object()->BuildLayout(options);
}

RefCountPtr FreshFormula(tqDoc& doc, int32_t kind)
{
    return FormulaOf(SymExpression(FreshValues::Variable(doc, kind)));
}

// The angle between two lines meant by the last click.
bool FetchAngle(tqDoc& doc, tqItemWeakPtr& first, tqItemWeakPtr& second, bzAngleQuadrant& quadrant)
{
    if (!FetchTwo(doc, {TwoLines}, first, second))
        return false;
    doc.ChooseAngleQuadrant(first, second, quadrant, doc.GetLastClickPosition());
    return true;
}

// One, two or three selected items, in selection order.
bool FetchUpToThree(tqDoc& doc, std::vector<tqItemWeakPtr>& items)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    tqItemWeakPtr third;
    switch (doc.GetSelectionCount())
    {
    case 1:
        if (!doc.TryGetSingleSelection(first))
            return false;
        items = {first};
        return true;
    case 2:
        if (!doc.GetTwoSelectedItems(first, second))
            return false;
        items = {first, second};
        return true;
    case 3:
        if (!doc.GetThreeSelectedItems(first, second, third))
            return false;
        items = {first, second, third};
        return true;
    default:
        return false;
    }
}
} // namespace

tqItemWeakPtr tqDrawView::AngleAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    bzAngleQuadrant quadrant(true, true);
    if (!FetchAngle(doc, first, second, quadrant))
        return {};
    return doc.AddAngleAnnotation(quadrant, first, second, FreshFormula(doc, FreshValues::AngleNames));
}

wxString tqDrawView::AngleAnnotationGenerator::GetCommandName()
{
    return _("Add Angle Annotation");
}

void tqDrawView::AngleAnnotationGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceAngle(view, item);
}

tqItemWeakPtr tqDrawView::AngleCongruenceAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    bzAngleQuadrant quadrant(true, true);
    if (!FetchAngle(doc, first, second, quadrant))
        return {};
    // A blank name, so that only the arc shows.
    const RefCountPtr blank = FormulaOf(SymExpression(SymScalar(std::wstring(L" "), ZRReal(0))));
    return doc.AddAngleCongruenceAnnotation(quadrant, first, second, blank);
}

wxString tqDrawView::AngleCongruenceAnnotationGenerator::GetCommandName()
{
    return _("Add Angle Congruence Annotation");
}

tqItemWeakPtr tqDrawView::CircleRadiusAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr circle;
    if (!FetchOne(doc, {OneCircle}, circle))
        return {};
    return doc.AddCircleRadiusAnnotation(circle, FreshFormula(doc, FreshValues::RadiusNames));
}

wxString tqDrawView::CircleRadiusAnnotationGenerator::GetCommandName()
{
    return _("Add Circle Radius Annotation");
}

tqItemWeakPtr tqDrawView::CoordinateAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr point;
    if (!FetchOne(doc, {OnePoint}, point))
        return {};
    const RefCountPtr formula = FormulaOf(FreshValues::Point(doc));
    if (!formula)
        return {};
    return doc.AddCoordinateAnnotation(point, formula);
}

wxString tqDrawView::CoordinateAnnotationGenerator::GetCommandName()
{
    return _("Add Coordinate Annotation");
}

void tqDrawView::CoordinateAnnotationGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceCoordinate(view, item);
}

tqItemWeakPtr tqDrawView::DirectionAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    if (!FetchOne(doc, {OneLine}, line))
        return {};
    const int32_t kind = direction == 1 ? FreshValues::AngleNames : FreshValues::SlopeNames;
    return doc.AddDirectionAnnotation(line, direction, FreshFormula(doc, kind));
}

wxString tqDrawView::DirectionAnnotationGenerator::GetCommandName()
{
    return direction == 1 ? _("Add Direction Annotation") : _("Add Slope Annotation");
}

void tqDrawView::DirectionAnnotationGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceDirection(view, item);
}

tqItemWeakPtr tqDrawView::DistanceAnnotationGenerator::Generate(tqDoc& doc)
{
    if (!SelectionHasAny(doc, {TwoLines, PointAndLine, TwoPointsOrSegment, OneArc}))
        return {};
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (doc.GetTwoSelectedItems(first, second))
        return doc.AddDistanceAnnotation(first, second, FreshFormula(doc, FreshValues::DistanceNames));
    // One item: the document makes an arc-distance annotation only for an arc.
    if (doc.GetSelectionCount() == 1 && doc.TryGetSingleSelection(first))
        return doc.AddArcDistanceAnnotation(first, FreshFormula(doc, FreshValues::DistanceNames));
    return {};
}

wxString tqDrawView::DistanceAnnotationGenerator::GetCommandName()
{
    return _("Add Distance Annotation");
}

void tqDrawView::DistanceAnnotationGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceDistance(view, item);
}

tqItemWeakPtr tqDrawView::VectorCoefficientAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    if (!FetchOne(doc, {TwoPointsOrSegment, OneLine}, line))
        return {};
    const RefCountPtr formula = FormulaOf(FreshValues::Vector(doc));
    if (!formula)
        return {};
    return doc.AddVectorCoefficientAnnotation(line, formula);
}

wxString tqDrawView::VectorCoefficientAnnotationGenerator::GetCommandName()
{
    return _("Add Coefficient Annotation");
}

tqItemWeakPtr tqDrawView::PerpendicularAnnotationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoLines}, first, second))
        return {};
    return doc.AddPerpendicularAnnotation(first, second);
}

wxString tqDrawView::PerpendicularAnnotationGenerator::GetCommandName()
{
    return _("Add Perpendicular Annotation");
}

tqItemWeakPtr tqDrawView::PerItemAnnotationGenerator::Generate(tqDoc& doc)
{
    std::vector<tqItemWeakPtr> items;
    if (!Fetch(doc, items))
        return {};
    // The last sign made stands for all of them, so that the step is kept
    // even when a later item could take none.
    tqItemWeakPtr last;
    for (const tqItemWeakPtr& item : items)
    {
        const tqItemWeakPtr made = AddOne(doc, item);
        if (!made.expired())
            last = made;
    }
    return last;
}

wxString tqDrawView::CongruenceAnnotationGenerator::GetCommandName()
{
    return _("Add Congruence Annotation");
}

bool tqDrawView::CongruenceAnnotationGenerator::Fetch(tqDoc& doc, std::vector<tqItemWeakPtr>& items)
{
    // A single line counts only as a segment or a vector, which also has the two-points code.
    const tqSelectionType type = doc.GetSelectionType();
    const bool oneSegment = type.Contains(OneLine) && type.Contains(TwoPointsOrSegment);
    if (!oneSegment && !type.Contains(TwoSegments) && !type.Contains(ThreeSegments))
        return false;
    return FetchUpToThree(doc, items);
}

tqItemWeakPtr tqDrawView::CongruenceAnnotationGenerator::AddOne(tqDoc& doc, const tqItemWeakPtr& item)
{
    return doc.AddCongruenceAnnotation(item);
}

wxString tqDrawView::ParallelAnnotationGenerator::GetCommandName()
{
    return _("Add Parallel Annotation");
}

bool tqDrawView::ParallelAnnotationGenerator::Fetch(tqDoc& doc, std::vector<tqItemWeakPtr>& items)
{
    return SelectionHasAny(doc, {OneLine, TwoLines, ThreeLines}) && FetchUpToThree(doc, items);
}

tqItemWeakPtr tqDrawView::ParallelAnnotationGenerator::AddOne(tqDoc& doc, const tqItemWeakPtr& item)
{
    return doc.AddParallelAnnotation(item);
}
