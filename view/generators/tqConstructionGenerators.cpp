#include "view/generators/tqConstructionGenerators.h"

#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "geometry/engine/EngineFacade.h"
#include "view/generators/tqGeneratorSelection.h"

#include <wx/translation.h>

using namespace GeneratorSelection;

namespace
{
// The name category of the counts of n-gons and curve approximations.
constexpr int32_t CountNames = 11;
// How many sides a new n-gon has until the user types another count.
constexpr int NewNgonSides = 5;

// A point and a line or curve, the point second as the document takes it,
// whichever was selected first.
bool FetchPointAndPath(tqDoc& doc, std::initializer_list<int32_t> codes, tqItemWeakPtr& path, tqItemWeakPtr& point)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, codes, first, second) || IsPoint(first) == IsPoint(second))
        return false;
    point = IsPoint(first) ? first : second;
    path = IsPoint(first) ? second : first;
    return true;
}
} // namespace

tqItemWeakPtr tqDrawView::AngleBisectorGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoLines}, first, second))
        return {};
    // The last click picks which of the four angles between the lines is meant.
    bzAngleQuadrant quadrant(true, true);
    doc.ChooseAngleBisector(first, second, quadrant, doc.GetLastClickPosition());
    return doc.AddAngleBisector(first, second, quadrant);
}

wxString tqDrawView::AngleBisectorGenerator::GetCommandName()
{
    return _("Add Angle Bisector");
}

tqItemWeakPtr tqDrawView::IntersectionGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {LineAndConic, LineAndCircle, TwoCircles, TwoSegments, TwoLines}, first, second))
        return {};
    return doc.AddIntersection(first, second);
}

wxString tqDrawView::IntersectionGenerator::GetCommandName()
{
    return _("Add Intersection");
}

tqItemWeakPtr tqDrawView::MidpointGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoPointsOrSegment}, first, second))
        return {};
    return doc.AddMidpoint(first, second);
}

wxString tqDrawView::MidpointGenerator::GetCommandName()
{
    return _("Add Midpoint");
}

tqItemWeakPtr tqDrawView::PerpendicularBisectorGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoPointsOrSegment}, first, second))
        return {};
    return doc.AddPerpendicularBisector(first, second);
}

wxString tqDrawView::PerpendicularBisectorGenerator::GetCommandName()
{
    return _("Add Perpendicular Bisector");
}

tqItemWeakPtr tqDrawView::ParallelGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    tqItemWeakPtr point;
    if (!FetchPointAndPath(doc, {PointAndLine}, line, point))
        return {};
    return doc.AddParallelLine(line, point);
}

wxString tqDrawView::ParallelGenerator::GetCommandName()
{
    return _("Add Parallel Line");
}

tqItemWeakPtr tqDrawView::PerpendicularGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    tqItemWeakPtr point;
    if (!FetchPointAndPath(doc, {PointAndLine}, line, point))
        return {};
    return doc.AddPerpendicularLine(line, point);
}

wxString tqDrawView::PerpendicularGenerator::GetCommandName()
{
    return _("Add Perpendicular Line");
}

tqItemWeakPtr tqDrawView::TangencyGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr curve;
    if (FetchOne(doc, {OneFunction, OneConic, OneCircle, OneLocus}, curve))
        return doc.AddTangentToCurve(curve, tqItemWeakPtr());
    tqItemWeakPtr point;
    if (!FetchPointAndPath(doc, {PointAndCircleOrConic, PointAndCurve}, curve, point))
        return {};
    return doc.AddTangentToCurve(curve, point);
}

wxString tqDrawView::TangencyGenerator::GetCommandName()
{
    return _("Add Tangent to Curve");
}

tqItemWeakPtr tqDrawView::PolygonGenerator::Generate(tqDoc& doc)
{
    if (!SelectionHasAny(doc, {SegmentsAndApproximations, SegmentsAndNgons}))
        return {};
    // The document builds the polygon from the selected sides itself.
    return doc.AddPolygonFromSelection({});
}

wxString tqDrawView::PolygonGenerator::GetCommandName()
{
    return _("Add Polygon");
}

tqItemWeakPtr tqDrawView::NgonGenerator::Generate(tqDoc& doc)
{
    ZRName name;
    doc.GetEngine()->NextName(name, CountNames, true);
    made = doc.AddNgon(centre, vertex, SymScalar(name, ZRReal(NewNgonSides)), {});
    return made;
}

wxString tqDrawView::NgonGenerator::GetCommandName()
{
    return _("Add N-gon");
}
