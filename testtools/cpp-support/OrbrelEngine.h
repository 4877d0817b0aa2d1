#pragma once

// The engine class and the values that generated test programs use, over the
// program's engine facade. The generated text names these types plainly
// (SymScalar, ZRReal, ZRGObject, OrbrelEngine); they are small handles of
// their own, in a namespace of their own, so that a generated program does
// not see the engine's headers and the adapter can see both.

#include <memory>
#include <string>
#include <utility>

namespace quorrin_test_support
{
struct ScalarData;
struct ObjectData;
struct EngineData;
struct LineData;

// A text of a value, as MeasurementErrorMessage prints it.
class SupportText
{
public:
    explicit SupportText(std::string text) : text(std::move(text)) {}
    const char* Text() const { return text.c_str(); }

private:
    std::string text;
};

class ZRReal
{
public:
    ZRReal(double value) : value(value) {}
    double value;
};

class SymScalar
{
public:
    // The exact 0.
    SymScalar();
    SupportText AsString(int digits) const;
    // The value of the figure as drawn.
    double Value() const;

    std::shared_ptr<ScalarData> data;
};

// A line of the figure as drawn, for the sides of an angle.
class SupportLine
{
public:
    std::shared_ptr<LineData> data;
};

class SupportObject
{
public:
    void name(const char* text);
    SupportLine as_line() const;

    std::shared_ptr<ObjectData> data;
};

using ZRGObject = std::shared_ptr<SupportObject>;
// The result of resolving: 0 solved, 1 not solved.
using graph_result = int;

class OrbrelEngine
{
public:
    OrbrelEngine();
    ~OrbrelEngine();
    OrbrelEngine(const OrbrelEngine&) = delete;
    OrbrelEngine& operator=(const OrbrelEngine&) = delete;

    ZRGObject AddPoint(ZRReal x, ZRReal y);
    ZRGObject AddCircle(const ZRGObject& centre, const ZRGObject& through, bool name);
    ZRGObject AddSegment(const ZRGObject& first, const ZRGObject& second, bool name);
    ZRGObject AddLocus(const ZRGObject& tracer, const SymScalar& parameter);
    ZRGObject AddIncidence(const ZRGObject& point, const ZRGObject& curve, bool& success);
    ZRGObject AddPerpendicularConstraint(const ZRGObject& first, const ZRGObject& second, bool& success);
    ZRGObject AddTangency(const ZRGObject& first, const ZRGObject& second, bool& success);
    ZRGObject AddAngle(const ZRGObject& first, const ZRGObject& second, const SymScalar& value, bool& success,
                       int firstSide, int secondSide);
    ZRGObject AddCoordinates(const ZRGObject& point, const SymScalar& x, const SymScalar& y, bool& success);
    ZRGObject AddDistance(const ZRGObject& first, const ZRGObject& second, const SymScalar& value, bool& success);
    ZRGObject AddRadius(const ZRGObject& circle, const SymScalar& value, bool& success);

    graph_result ResolveConstraints();

    SymScalar MeasureAngle(const ZRGObject& first, const ZRGObject& second, int firstSide, int secondSide);
    SymScalar MeasureDistance(const ZRGObject& first, const ZRGObject& second);
    SymScalar MeasureRadius(const ZRGObject& circle);
    void MeasureCoordinates(const ZRGObject& point, SymScalar& x, SymScalar& y);
    bool ImplicitCurveEquation(const ZRGObject& curve, SymScalar& equation);

    std::unique_ptr<EngineData> data;
};
} // namespace quorrin_test_support

#ifndef QUORRIN_TEST_SUPPORT_ADAPTER
using namespace quorrin_test_support;
#endif
