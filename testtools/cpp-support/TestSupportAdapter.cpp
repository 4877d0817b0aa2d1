// The operations of generated test programs over the engine facade.

#define QUORRIN_TEST_SUPPORT_ADAPTER
#include "testtools/cpp-support/OrbrelEngine.h"
#include "testtools/cpp-support/SupportFunctions.h"
#include "testtools/cpp-support/bzAngleQuadrant.h"
#include "testtools/cpp-support/simplify.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SimplificationStrategies.h"
#include "document/items/bzAngleQuadrant.h"
#include "geometry/GeometryLibrary.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/SymVector.h"

#include <cmath>
#include <cstdio>
#include <wx/string.h>

namespace quorrin_test_support
{
struct ScalarData
{
    ::SymScalar value;
};

struct ObjectData
{
    RefCountPtr handle;
    EngineFacade* facade = nullptr;
};

struct EngineData
{
    EngineFacade facade;
};

struct LineData
{
    s_line line;
};

namespace
{
int failures = 0;

SymScalar Wrap(const ::SymScalar& value)
{
    SymScalar wrapped;
    wrapped.data = std::make_shared<ScalarData>(ScalarData{value});
    return wrapped;
}

const ::SymScalar& Unwrap(const SymScalar& value)
{
    static const ::SymScalar zero;
    return value.data ? value.data->value : zero;
}

RefCountPtr HandleOf(const ZRGObject& object)
{
    return object && object->data ? object->data->handle : RefCountPtr();
}

ZRGObject WrapObject(EngineFacade& facade, const RefCountPtr& handle)
{
    auto object = std::make_shared<SupportObject>();
    object->data = std::make_shared<ObjectData>(ObjectData{handle, &facade});
    return object;
}
} // namespace

SymScalar::SymScalar() : data(std::make_shared<ScalarData>())
{
}

SupportText SymScalar::AsString(int digits) const
{
    return SupportText(wxString(Unwrap(*this).AsString(digits)).utf8_string());
}

double SymScalar::Value() const
{
    return Unwrap(*this).Value().Value();
}

void SupportObject::name(const char* text)
{
    if (auto* object = dynamic_cast<gobject*>(data ? data->handle.Get() : nullptr))
        object->set_name(ZRName::FromText(wxString::FromUTF8(text).ToStdWstring()));
}

SupportLine SupportObject::as_line() const
{
    SupportLine line;
    line.data = std::make_shared<LineData>();
    if (const auto* object = dynamic_cast<const gobject*>(data ? data->handle.Get() : nullptr))
        line.data->line = object->get_line();
    return line;
}

OrbrelEngine::OrbrelEngine()
{
    InitializeGeometryLibrary();
    data = std::make_unique<EngineData>();
}

OrbrelEngine::~OrbrelEngine() = default;

ZRGObject OrbrelEngine::AddPoint(ZRReal x, ZRReal y)
{
    RefCountPtr point;
    data->facade.CreatePointByCommand(point, ::SymScalar(::ZRReal(x.value)), ::SymScalar(::ZRReal(y.value)), true);
    return WrapObject(data->facade, point);
}

ZRGObject OrbrelEngine::AddCircle(const ZRGObject& centre, const ZRGObject& through, bool name)
{
    return WrapObject(data->facade, data->facade.CreateCircle(HandleOf(centre), HandleOf(through), name));
}

ZRGObject OrbrelEngine::AddSegment(const ZRGObject& first, const ZRGObject& second, bool name)
{
    return WrapObject(data->facade, data->facade.CreateSegment(HandleOf(first), HandleOf(second), name));
}

ZRGObject OrbrelEngine::AddLocus(const ZRGObject& tracer, const SymScalar& parameter)
{
    return WrapObject(data->facade, data->facade.CreateLocus(HandleOf(tracer), Unwrap(parameter), 100));
}

ZRGObject OrbrelEngine::AddIncidence(const ZRGObject& point, const ZRGObject& curve, bool& success)
{
    return WrapObject(data->facade, data->facade.AddIncidence(HandleOf(point), HandleOf(curve), success));
}

ZRGObject OrbrelEngine::AddPerpendicularConstraint(const ZRGObject& first, const ZRGObject& second, bool& success)
{
    return WrapObject(data->facade,
                      data->facade.AddPerpendicularConstraint(HandleOf(first), HandleOf(second), success));
}

ZRGObject OrbrelEngine::AddTangency(const ZRGObject& first, const ZRGObject& second, bool& success)
{
    return WrapObject(data->facade, data->facade.AddTangency(HandleOf(first), HandleOf(second), success));
}

ZRGObject OrbrelEngine::AddAngle(const ZRGObject& first, const ZRGObject& second, const SymScalar& value,
                                 bool& success, int firstSide, int secondSide)
{
    return WrapObject(data->facade, data->facade.AddAngleConstraint(HandleOf(first), HandleOf(second), Unwrap(value),
                                                                    success, firstSide, secondSide, false));
}

ZRGObject OrbrelEngine::AddCoordinates(const ZRGObject& point, const SymScalar& x, const SymScalar& y, bool& success)
{
    return WrapObject(data->facade,
                      data->facade.AddCoordinatesConstraint(HandleOf(point), Unwrap(x), Unwrap(y), success));
}

ZRGObject OrbrelEngine::AddDistance(const ZRGObject& first, const ZRGObject& second, const SymScalar& value,
                                    bool& success)
{
    return WrapObject(data->facade,
                      data->facade.AddDistanceConstraint(HandleOf(first), HandleOf(second), Unwrap(value), success));
}

ZRGObject OrbrelEngine::AddRadius(const ZRGObject& circle, const SymScalar& value, bool& success)
{
    return WrapObject(data->facade, data->facade.AddRadiusConstraint(HandleOf(circle), Unwrap(value), success));
}

graph_result OrbrelEngine::ResolveConstraints()
{
    return data->facade.ResolveConstraints(false);
}

SymScalar OrbrelEngine::MeasureAngle(const ZRGObject& first, const ZRGObject& second, int firstSide, int secondSide)
{
    return Wrap(data->facade.MeasureAngle(HandleOf(first), HandleOf(second), firstSide, secondSide, false));
}

SymScalar OrbrelEngine::MeasureDistance(const ZRGObject& first, const ZRGObject& second)
{
    return Wrap(data->facade.MeasureDistance(HandleOf(first), HandleOf(second)));
}

SymScalar OrbrelEngine::MeasureRadius(const ZRGObject& circle)
{
    return Wrap(data->facade.MeasureRadius(HandleOf(circle)));
}

void OrbrelEngine::MeasureCoordinates(const ZRGObject& point, SymScalar& x, SymScalar& y)
{
    ::SymScalar xs = Unwrap(x);
    ::SymScalar ys = Unwrap(y);
    data->facade.MeasureCoordinates(HandleOf(point), xs, ys);
    x = Wrap(xs);
    y = Wrap(ys);
}

bool OrbrelEngine::ImplicitCurveEquation(const ZRGObject& curve, SymScalar& equation)
{
    ::SymScalar value;
    const bool measured = data->facade.MeasureEquation(HandleOf(curve), value, false, true);
    equation = Wrap(value);
    return measured;
}

SymScalar FullSubstituteAndSimplifyMorpher::Apply(const SymScalar& value) const
{
    return Wrap(::FullSubstituteAndSimplifyMorpher().Morph(Unwrap(value)));
}

void bzAngleQuadrant::GetLineSides(const SupportLine& first, const SupportLine& second, int& firstSide,
                                   int& secondSide) const
{
    ::bzAngleQuadrant quadrant;
    quadrant.SetIndex(index);
    if (first.data && second.data)
        quadrant.GetLineSides(first.data->line, second.data->line, firstSide, secondSide);
}

void FunctionHeaderMessage(const char* name)
{
    std::printf("Test %s\n", name);
}

void FunctionFooterMessage()
{
    std::printf("\n");
}

void ResolveConstraintMessage(graph_result result)
{
    if (result == EngineFacade::Solved)
        return;
    ++failures;
    std::printf("  The constraints could not be resolved (%d)\n", result);
}

void ConstraintErrorMessage(const char* kind)
{
    ++failures;
    std::printf("  %s constraint could not be added\n", kind);
}

void MeasurementErrorMessage(const char* name, const char* measured, const char* expected)
{
    ++failures;
    std::printf("  Measurement %s is %s, expected %s\n", name, measured, expected);
}

SymScalar CreateSymScalar(const char* text)
{
    AlgebraParser parser(true);
    const SymExpression parsed = parser.Parse(wxString::FromUTF8(text).ToStdWstring(), true);
    if (parser.ErrorNumber() != NoParseError || parsed.IsEmpty())
        return SymScalar();
    return Wrap(parsed.Object()->ToScalar());
}

bool ValidateMeasurement(OrbrelEngine&, const SymScalar& measured, const char* expected)
{
    const SymScalar wanted = CreateSymScalar(expected);
    if (SimplifyExpressionComparison().Equal(Unwrap(measured), Unwrap(wanted)))
        return true;
    return std::fabs(measured.Value() - wanted.Value()) < 1e-6;
}

int FailureCount()
{
    return failures;
}
} // namespace quorrin_test_support
