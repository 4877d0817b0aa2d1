// The statements each element of a test description becomes.

#include "testtools/cppgen/tqTestCPP.h"
#include <set>

namespace
{
std::wstring Obj(const std::wstring& id)
{
    return L"obj" + id;
}

std::wstring Bz(const std::wstring& id)
{
    return L"bz" + id;
}
} // namespace

bool tqTestCPP::Identifiers(const wchar_t* kind, std::initializer_list<const std::wstring*> texts)
{
    for (const std::wstring* text : texts)
        if (!IsIdentifierText(*text))
        {
            // The offending text is not repeated: it may hold anything.
            WriteComment(std::wstring(L"Skipped ") + kind + L": an id or reference is not an identifier");
            return false;
        }
    return true;
}

bool tqTestCPP::Fits(const wchar_t* kind, std::initializer_list<std::wstring> uses,
                     std::initializer_list<std::wstring> declares)
{
    // Statements outside a function, or on a variable the function does
    // not hold, or declaring one twice, would not compile.
    if (!inFunction)
    {
        WriteComment(std::wstring(L"Skipped ") + kind + L": it lies outside any document");
        return false;
    }
    for (const std::wstring& used : uses)
        if (declared.count(used) == 0)
        {
            WriteComment(std::wstring(L"Skipped ") + kind + L": it uses an object not written before it");
            return false;
        }
    std::set<std::wstring> fresh;
    for (const std::wstring& name : declares)
        if (declared.count(name) > 0 || IsReservedName(name) || !fresh.insert(name).second)
        {
            WriteComment(std::wstring(L"Skipped ") + kind + L": its id names a variable already in use");
            return false;
        }
    declared.insert(fresh.begin(), fresh.end());
    return true;
}

void tqTestCPP::WritePoint(const std::wstring& name, const std::wstring& id, const std::wstring& x,
                           const std::wstring& y)
{
    if (!opened || !Identifiers(L"point", {&id}))
        return;
    if (!IsDecimalNumber(x) || !IsDecimalNumber(y))
    {
        WriteComment(L"Skipped point: a coordinate is not a decimal number");
        return;
    }
    if (!Fits(L"point", {}, {Obj(id)}))
        return;
    WriteComment(L"Add point");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddPoint(ZRReal(" + x + L"), ZRReal(" + y + L"));");
    Line(L"\t" + Obj(id) + L"->name(\"" + EscapeLiteral(name) + L"\");");
    Line(L"");
}

void tqTestCPP::WriteCircle(const std::wstring& id, const std::wstring& centre, const std::wstring& radius)
{
    if (!opened || !Identifiers(L"circle", {&id, &centre, &radius}))
        return;
    if (!Fits(L"circle", {Obj(centre), Obj(radius)}, {Obj(id)}))
        return;
    WriteComment(L"Add circle");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddCircle(" + Obj(centre) + L", " + Obj(radius) + L", true);");
    Line(L"");
}

void tqTestCPP::WriteSegment(const std::wstring& id, const std::wstring& first, const std::wstring& second)
{
    if (!opened || !Identifiers(L"line segment", {&id, &first, &second}))
        return;
    if (!Fits(L"line segment", {Obj(first), Obj(second)}, {Obj(id)}))
        return;
    WriteComment(L"Add line segment");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddSegment(" + Obj(first) + L", " + Obj(second) + L", true);");
    Line(L"");
}

void tqTestCPP::WriteLocus(const std::wstring& id, const std::wstring& object, const SymScalar& parameter)
{
    if (!opened || !Identifiers(L"locus", {&id, &object}))
        return;
    if (!Fits(L"locus", {Obj(object)}, {Obj(id), Bz(id)}))
        return;
    WriteComment(L"Add locus");
    Line(L"\tSymScalar " + Bz(id) + L"=CreateSymScalar(\"" + ValueText(parameter) + L"\");");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddLocus(" + Obj(object) + L", " + Bz(id) + L");");
    Line(L"");
}

void tqTestCPP::WriteIncidence(const std::wstring& id, const std::wstring& point, const std::wstring& curve)
{
    if (!opened || !Identifiers(L"incidence constraint", {&id, &point, &curve}))
        return;
    if (!Fits(L"incidence constraint", {Obj(point), Obj(curve)}, {Obj(id)}))
        return;
    WriteComment(L"Add incidence constraint");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddIncidence(" + Obj(point) + L", " + Obj(curve) + L", success);");
    WriteConstraintCheck(L"Incidence");
    Line(L"");
}

void tqTestCPP::WritePerpendicular(const std::wstring& id, const std::wstring& line1, const std::wstring& line2)
{
    if (!opened || !Identifiers(L"perpendicular constraint", {&id, &line1, &line2}))
        return;
    if (!Fits(L"perpendicular constraint", {Obj(line1), Obj(line2)}, {Obj(id)}))
        return;
    WriteComment(L"Add perpendicular constraint");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddPerpendicularConstraint(" + Obj(line1) + L", " + Obj(line2) +
         L", success);");
    WriteConstraintCheck(L"Perpendicular");
    Line(L"");
}

void tqTestCPP::WriteTangency(const std::wstring& id, const std::wstring& object1, const std::wstring& object2)
{
    if (!opened || !Identifiers(L"tangency constraint", {&id, &object1, &object2}))
        return;
    if (!Fits(L"tangency constraint", {Obj(object1), Obj(object2)}, {Obj(id)}))
        return;
    WriteComment(L"Add tangency constraint");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddTangency(" + Obj(object1) + L", " + Obj(object2) + L", success);");
    WriteConstraintCheck(L"Tangency");
    Line(L"");
}

namespace
{
// The quadrant object and its line sides, as angle constraints and
// measures declare them.
std::vector<std::wstring> QuadrantLines(const std::wstring& id, const std::wstring& line1, const std::wstring& line2,
                                        int32_t quadrant)
{
    const std::wstring q = L"q" + id;
    return {L"\tbzAngleQuadrant " + q + L";",
            L"\t" + q + L".SetIndex(" + std::to_wstring(quadrant) + L");",
            L"\tint " + q + L"_1=1, " + q + L"_2=1;",
            L"\t" + q + L".GetLineSides(" + Obj(line1) + L"->as_line(), " + Obj(line2) + L"->as_line(), " + q +
                L"_1, " + q + L"_2);"};
}
} // namespace

void tqTestCPP::WriteAngleConstraint(const std::wstring& id, const std::wstring& line1, const std::wstring& line2,
                                     const SymScalar& value, int32_t quadrant)
{
    if (!opened || !Identifiers(L"angle constraint", {&id, &line1, &line2}))
        return;
    if (!Fits(L"angle constraint", {Obj(line1), Obj(line2)},
              {Obj(id), Bz(id), L"q" + id, L"q" + id + L"_1", L"q" + id + L"_2"}))
        return;
    WriteComment(L"Add angle constraint");
    Line(L"\tSymScalar " + Bz(id) + L"=CreateSymScalar(\"" + ValueText(value) + L"\");");
    for (const std::wstring& line : QuadrantLines(id, line1, line2, quadrant))
        Line(line);
    const std::wstring q = L"q" + id;
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddAngle(" + Obj(line1) + L", " + Obj(line2) + L", " + Bz(id) +
         L", success, " + q + L"_1, " + q + L"_2);");
    WriteConstraintCheck(L"Angle");
    Line(L"");
}

void tqTestCPP::WriteCoordinateConstraint(const std::wstring& id, const std::wstring& point, const SymScalar& x,
                                          const SymScalar& y)
{
    if (!opened || !Identifiers(L"coordinate constraint", {&id, &point}))
        return;
    if (!Fits(L"coordinate constraint", {Obj(point)}, {Obj(id), Bz(id) + L"_x", Bz(id) + L"_y"}))
        return;
    WriteComment(L"Add coordinate constraint");
    Line(L"\tSymScalar " + Bz(id) + L"_x=CreateSymScalar(\"" + ValueText(x) + L"\");");
    Line(L"\tSymScalar " + Bz(id) + L"_y=CreateSymScalar(\"" + ValueText(y) + L"\");");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddCoordinates(" + Obj(point) + L", " + Bz(id) + L"_x, " + Bz(id) +
         L"_y, success);");
    WriteConstraintCheck(L"Coordinate");
    Line(L"");
}

void tqTestCPP::WriteDistanceConstraint(const std::wstring& id, const std::wstring& first, const std::wstring& second,
                                        const SymScalar& value)
{
    if (!opened || !Identifiers(L"distance constraint", {&id, &first, &second}))
        return;
    if (!Fits(L"distance constraint", {Obj(first), Obj(second)}, {Obj(id), Bz(id)}))
        return;
    WriteComment(L"Add distance constraint");
    Line(L"\tSymScalar " + Bz(id) + L"=CreateSymScalar(\"" + ValueText(value) + L"\");");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddDistance(" + Obj(first) + L", " + Obj(second) + L", " + Bz(id) +
         L", success);");
    WriteConstraintCheck(L"Distance");
    Line(L"");
}

void tqTestCPP::WriteRadiusConstraint(const std::wstring& id, const std::wstring& circle, const SymScalar& value)
{
    if (!opened || !Identifiers(L"radius constraint", {&id, &circle}))
        return;
    if (!Fits(L"radius constraint", {Obj(circle)}, {Obj(id), Bz(id)}))
        return;
    WriteComment(L"Add radius constraint");
    Line(L"\tSymScalar " + Bz(id) + L"=CreateSymScalar(\"" + ValueText(value) + L"\");");
    Line(L"\tZRGObject " + Obj(id) + L"=engine.AddRadius(" + Obj(circle) + L", " + Bz(id) + L", success);");
    WriteConstraintCheck(L"Radius");
    Line(L"");
}

void tqTestCPP::WriteAngleMeasure(const std::wstring& id, const std::wstring& line1, const std::wstring& line2,
                                  int32_t quadrant, const SymScalar& expected)
{
    if (!opened || !Identifiers(L"angle measure", {&id, &line1, &line2}))
        return;
    if (!Fits(L"angle measure", {Obj(line1), Obj(line2)},
              {Bz(id), L"q" + id, L"q" + id + L"_1", L"q" + id + L"_2"}))
        return;
    WriteResolve();
    WriteComment(L"Measure angle");
    for (const std::wstring& line : QuadrantLines(id, line1, line2, quadrant))
        Line(line);
    const std::wstring q = L"q" + id;
    Line(L"\tSymScalar " + Bz(id) + L"=engine.MeasureAngle(" + Obj(line1) + L", " + Obj(line2) + L", " + q +
         L"_1, " + q + L"_2);");
    Line(L"\t" + Bz(id) + L"=mm.Apply(" + Bz(id) + L");");
    Line(L"");
    AddMeasurement(Bz(id), expected);
}

void tqTestCPP::WriteDistanceMeasure(const std::wstring& id, const std::wstring& first, const std::wstring& second,
                                     const SymScalar& expected)
{
    if (!opened || !Identifiers(L"distance measure", {&id, &first, &second}))
        return;
    if (!Fits(L"distance measure", {Obj(first), Obj(second)}, {Bz(id)}))
        return;
    WriteResolve();
    WriteComment(L"Measure distance");
    Line(L"\tSymScalar " + Bz(id) + L"=engine.MeasureDistance(" + Obj(first) + L", " + Obj(second) + L");");
    Line(L"\t" + Bz(id) + L"=mm.Apply(" + Bz(id) + L");");
    Line(L"");
    AddMeasurement(Bz(id), expected);
}

void tqTestCPP::WriteRadiusMeasure(const std::wstring& id, const std::wstring& circle, const SymScalar& expected)
{
    if (!opened || !Identifiers(L"radius measure", {&id, &circle}))
        return;
    if (!Fits(L"radius measure", {Obj(circle)}, {Bz(id)}))
        return;
    WriteResolve();
    WriteComment(L"Measure radius");
    Line(L"\tSymScalar " + Bz(id) + L"=engine.MeasureRadius(" + Obj(circle) + L");");
    Line(L"\t" + Bz(id) + L"=mm.Apply(" + Bz(id) + L");");
    Line(L"");
    AddMeasurement(Bz(id), expected);
}

void tqTestCPP::WriteCoordinateMeasure(const std::wstring& id, const std::wstring& point)
{
    if (!opened || !Identifiers(L"coordinate measure", {&id, &point}))
        return;
    if (!Fits(L"coordinate measure", {Obj(point)}, {Bz(id) + L"_x", Bz(id) + L"_y"}))
        return;
    WriteResolve();
    WriteComment(L"Measure coordinates");
    Line(L"\tSymScalar " + Bz(id) + L"_x, " + Bz(id) + L"_y;");
    Line(L"\tengine.MeasureCoordinates(" + Obj(point) + L", " + Bz(id) + L"_x, " + Bz(id) + L"_y);");
    Line(L"");
}

void tqTestCPP::WriteEquationMeasure(const std::wstring& id, const std::wstring& curve)
{
    if (!opened || !Identifiers(L"equation measure", {&id, &curve}))
        return;
    if (!Fits(L"equation measure", {Obj(curve)}, {Bz(id)}))
        return;
    WriteResolve();
    WriteComment(L"Get equation");
    Line(L"\tSymScalar " + Bz(id) + L";");
    Line(L"\tsuccess=engine.ImplicitCurveEquation(" + Obj(curve) + L", " + Bz(id) + L");");
    Line(L"");
}
