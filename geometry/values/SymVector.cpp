#include "geometry/values/SymVector.h"

#include "algebra/base/ZRFile.h"
#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/print/MathMLContentOptions.h"

#include <numbers>

namespace
{
// The conversion of a scalar through one of its expression-object
// operations that answer a new heap value.
template <typename Convert> SymScalar ConvertedScalar(const SymScalar& scalar, Convert convert)
{
    const std::unique_ptr<SymExpressionObject> converted(convert(scalar));
    return converted->ToScalar();
}

bool IsPolar(const SymVector& v)
{
    return v.Representation().Kind() == PolarVectorKind;
}

std::unique_ptr<SymBaseVector> CartesianOf(const SymScalar& x, const SymScalar& y, bool unit)
{
    if (unit)
        return std::make_unique<SymUnitVector>(x, y);
    return std::make_unique<SymCartesianVector>(x, y);
}

std::unique_ptr<SymBaseVector> EmptyRepresentation(int32_t kind)
{
    switch (kind)
    {
    case CartesianVectorKind:
        return std::make_unique<SymCartesianVector>();
    case UnitVectorKind:
        return std::make_unique<SymUnitVector>();
    case PolarVectorKind:
        return std::make_unique<SymPolarVector>();
    default:
        return nullptr;
    }
}

// The list node of a vector's components X and Y, through which the
// definitions of their intermediate variables are found and printed.
SymScalar ComponentList(const SymVector& v)
{
    SymScalarList components;
    components.AppendCopy(v.X());
    components.AppendCopy(v.Y());
    return SymScalar(new ListRValue(components));
}
} // namespace

SymGeometry::~SymGeometry() = default;

// SymBaseVector: the operations on both parts.

SymBaseVector::~SymBaseVector() = default;

int32_t SymBaseVector::GetParts(SymScalar& firstPart, SymScalar& secondPart) const
{
    firstPart = first;
    secondPart = second;
    return Kind();
}

void SymBaseVector::UseVariableInstance(const SymScalar& variable)
{
    first.UseVariableInstance(variable);
    second.UseVariableInstance(variable);
}

void SymBaseVector::ResolveNodes()
{
    first.ResolveNode();
    second.ResolveNode();
}

void SymBaseVector::Perform()
{
    first = first.Node()->Perform();
    second = second.Node()->Perform();
}

void SymBaseVector::Substitute(const SymScalar& variable, const SymScalar& replacement, int option)
{
    first = first.Substitute(variable, replacement, option);
    second = second.Substitute(variable, replacement, option);
}

void SymBaseVector::ReadFrom(ZRReadFile& file)
{
    first.ReadFrom(file);
    second.ReadFrom(file);
}

void SymBaseVector::WriteTo(ZRWriteFile& file)
{
    first.WriteTo(file);
    second.WriteTo(file);
}

void SymBaseVector::ZeroIndexes()
{
    first.ZeroIndexes();
    second.ZeroIndexes();
}

void SymBaseVector::CollectVariables(OrderedSymScalarList& variables) const
{
    first.CollectVariables(variables);
    second.CollectVariables(variables);
}

// SymCartesianVector: first is x, second is y.

SymScalar SymCartesianVector::X() const
{
    return first;
}

SymScalar SymCartesianVector::Y() const
{
    return second;
}

SymScalar SymCartesianVector::Length() const
{
    return sqrt(LengthSquared());
}

SymScalar SymCartesianVector::LengthSquared() const
{
    return first * first + second * second;
}

SymScalar SymCartesianVector::Angle() const
{
    return atan2(second, first);
}

SymVector SymCartesianVector::Perpendicular() const
{
    return SymVector(-second, first);
}

SymVector SymCartesianVector::Negated() const
{
    return SymVector(-first, -second);
}

int32_t SymCartesianVector::Kind() const
{
    return CartesianVectorKind;
}

std::unique_ptr<SymBaseVector> SymCartesianVector::Clone() const
{
    return std::make_unique<SymCartesianVector>(*this);
}

void SymCartesianVector::Normalize()
{
    const SymScalar length = Length();
    first = SymScalarDivide(first, length);
    second = SymScalarDivide(second, length);
}

void SymCartesianVector::Rotate(const SymScalar& angle)
{
    const SymScalar cosine = cos(angle);
    const SymScalar sine = sin(angle);
    const SymScalar x = first * cosine - second * sine;
    const SymScalar y = first * sine + second * cosine;
    first = x;
    second = y;
}

void SymCartesianVector::SetValues(const ZRReal& x, const ZRReal& y)
{
    first.SetValue(x);
    second.SetValue(y);
}

// SymUnitVector.

SymScalar SymUnitVector::Length() const
{
    return SymScalar(1);
}

SymScalar SymUnitVector::LengthSquared() const
{
    return SymScalar(1);
}

int32_t SymUnitVector::Kind() const
{
    return UnitVectorKind;
}

std::unique_ptr<SymBaseVector> SymUnitVector::Clone() const
{
    return std::make_unique<SymUnitVector>(*this);
}

void SymUnitVector::Normalize() {}

// SymPolarVector: first is the length, second the angle.

SymScalar SymPolarVector::X() const
{
    return first * cos(second);
}

SymScalar SymPolarVector::Y() const
{
    return first * sin(second);
}

SymScalar SymPolarVector::Length() const
{
    return first;
}

SymScalar SymPolarVector::LengthSquared() const
{
    return pow(first, SymScalar(2));
}

SymScalar SymPolarVector::Angle() const
{
    return second;
}

SymVector SymPolarVector::Perpendicular() const
{
    return SymVector(std::make_unique<SymPolarVector>(first, second + SymScalarDivide(SymScalar::Pi(), 2)));
}

SymVector SymPolarVector::Negated() const
{
    const bool beyondPi = second.Value().Value() > std::numbers::pi;
    const SymScalar angle = beyondPi ? second - SymScalar::Pi() : second + SymScalar::Pi();
    return SymVector(std::make_unique<SymPolarVector>(first, angle));
}

int32_t SymPolarVector::Kind() const
{
    return PolarVectorKind;
}

std::unique_ptr<SymBaseVector> SymPolarVector::Clone() const
{
    return std::make_unique<SymPolarVector>(*this);
}

void SymPolarVector::Normalize()
{
    first = SymScalar(1);
}

void SymPolarVector::Rotate(const SymScalar& angle)
{
    second = second + angle;
}

void SymPolarVector::SetValues(const ZRReal& x, const ZRReal& y)
{
    const s_vector numeric(x, y);
    first.SetValue(numeric.length());
    second.SetValue(numeric.angle());
}

void SymPolarVector::CollectVariables(OrderedSymScalarList& variables) const
{
    second.CollectVariables(variables);
    first.CollectVariables(variables);
}

// SymVector: construction and assignment.

SymVector::SymVector() : representation(std::make_unique<SymCartesianVector>()) {}

SymVector::SymVector(const SymScalar& x, const SymScalar& y, bool unit)
    : representation(CartesianOf(x, y, unit))
{
}

SymVector::SymVector(std::unique_ptr<SymBaseVector> representation)
    : representation(representation ? std::move(representation) : std::make_unique<SymCartesianVector>())
{
}

SymVector::SymVector(const SymVector& other)
    : SymGeometry(), SymExpressionObject(other), representation(other.representation->Clone())
{
}

SymVector& SymVector::operator=(const SymVector& other)
{
    representation = other.representation->Clone();
    return *this;
}

SymVector::~SymVector() = default;

void SymVector::SetXY(const SymScalar& x, const SymScalar& y)
{
    representation = std::make_unique<SymCartesianVector>(x, y);
}

// Measures and derived vectors.

SymScalar SymVector::X() const
{
    return representation->X();
}

SymScalar SymVector::Y() const
{
    return representation->Y();
}

SymScalar SymVector::Length() const
{
    return representation->Length();
}

SymScalar SymVector::Angle() const
{
    return representation->Angle();
}

SymVector SymVector::Perpendicular() const
{
    return representation->Perpendicular();
}

SymVector SymVector::Negated() const
{
    return representation->Negated();
}

SymScalar SymVector::Component(int index) const
{
    switch (index)
    {
    case 0:
        return X();
    case 1:
        return Y();
    default:
        return SymScalar(0);
    }
}

SymVector SymVector::UnitPerpendicular() const
{
    SymVector perpendicular = Perpendicular();
    perpendicular.representation->Normalize();
    return perpendicular;
}

SymScalar SymVector::MaxAbsComponent() const
{
    const SymScalar absX = fabs(X());
    const SymScalar absY = fabs(Y());
    return absY.Value().Value() > absX.Value().Value() ? absY : absX;
}

s_vector SymVector::ToNumericVector() const
{
    return s_vector(X().Value(), Y().Value());
}

s_point SymVector::ToNumericPoint() const
{
    return s_point(X().Value(), Y().Value());
}

SymVector& SymVector::operator+=(const SymVector& other)
{
    SetXY(X() + other.X(), Y() + other.Y());
    return *this;
}

SymVector& SymVector::operator-=(const SymVector& other)
{
    SetXY(X() - other.X(), Y() - other.Y());
    return *this;
}

std::unique_ptr<SymExpressionObject>
SymVector::NewFromRepresentation(std::unique_ptr<SymBaseVector> newRepresentation) const
{
    return std::make_unique<SymVector>(std::move(newRepresentation));
}

std::unique_ptr<SymExpressionObject> SymVector::NewFromXY(const SymScalar& x, const SymScalar& y) const
{
    return std::make_unique<SymVector>(x, y);
}

// The expression-object interface.

int32_t SymVector::TypeCode() const
{
    return VectorExpressionKind;
}

SymExpression SymVector::PerformedExpression() const
{
    std::unique_ptr<SymBaseVector> performed = representation->Clone();
    performed->Perform();
    return SymExpression(NewFromRepresentation(std::move(performed)));
}

void SymVector::CollectVariables(OrderedSymScalarList& variables) const
{
    representation->CollectVariables(variables);
}

SymExpression SymVector::SubstitutedExpression(const SymScalar& variable, const SymScalar& replacement,
                                               int option) const
{
    std::unique_ptr<SymBaseVector> substituted = representation->Clone();
    substituted->Substitute(variable, replacement, option);
    return SymExpression(NewFromRepresentation(std::move(substituted)));
}

SymExpression SymVector::NumericExpression() const
{
    return SymExpression(SymVector(SymScalar(X().Value()), SymScalar(Y().Value())));
}

SymExpression SymVector::ToVector() const
{
    return SymExpression(SymVector(representation->Clone()));
}

std::wstring SymVector::AsString(int digits) const
{
    return L"(" + X().AsString(digits) + L"," + Y().AsString(digits) + L")";
}

std::wstring SymVector::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return XmlEnclose(L"vector", X().PrintMathMLContent(options) + Y().PrintMathMLContent(options));
}

std::wstring SymVector::PrintMathMLList(const std::wstring& content,
                                        const MathMLContentOptions& options) const
{
    return ComponentList(*this).PrintMathMLList(content, options);
}

RefCountPtr SymVector::BuildLayout(const LayoutOptions& options) const
{
    // The components never show definitions of their own: those of both
    // show once, below the vector.
    LayoutOptions componentOptions = options;
    componentOptions.showDefinitions = 0;
    const RefCountPtr components = BuildComponentsLayout(componentOptions);
    if (!options.showDefinitions)
        return components;
    SymScalarList variables;
    ComponentList(*this).CollectIntermediateVariables(variables);
    return variables.BuildDefinitionsBelow(components, options);
}

RefCountPtr SymVector::BuildComponentsLayout(const LayoutOptions& options) const
{
    const FormulaLayoutFactory& layouts = FormulaLayoutFactory::Current();
    const RefCountPtr column = layouts.NewMUIArray(2, 1);
    layouts.SetMUIArrayCell(column, 0, 0, X().BuildLayout(options));
    layouts.SetMUIArrayCell(column, 1, 0, Y().BuildLayout(options));
    return layouts.WrapInParentheses(column);
}

SymExpressionObject* SymVector::Clone() const
{
    return new SymVector(*this);
}

void SymVector::ResolveNode()
{
    representation->ResolveNodes();
}

SymExpressionObject* SymVector::CloneRadianTrigsToDegreeTrigs() const
{
    return NewFromXY(X().RadianTrigsToDegreeTrigs(), Y().RadianTrigsToDegreeTrigs()).release();
}

SymExpressionObject* SymVector::CloneDegreeTrigsToRadianTrigs() const
{
    return NewFromXY(X().DegreeTrigsToRadianTrigs(), Y().DegreeTrigsToRadianTrigs()).release();
}

SymExpressionObject* SymVector::FullSubstituteAndSimplify(const SimplifyOptions& options) const
{
    const auto simplify = [&options](const SymScalar& part)
    { return part.FullSubstituteAndSimplify(options); };
    return NewFromXY(ConvertedScalar(X(), simplify), ConvertedScalar(Y(), simplify)).release();
}

void SymVector::UseVariableInstance(const SymScalar& variable)
{
    representation->UseVariableInstance(variable);
}

void SymVector::ReadFrom(ZRReadFile& file)
{
    if (std::unique_ptr<SymBaseVector> empty = EmptyRepresentation(file.ReadInt()))
        representation = std::move(empty);
    representation->ReadFrom(file);
}

void SymVector::WriteTo(ZRWriteFile& file)
{
    file.WriteInt(representation->Kind());
    representation->WriteTo(file);
}

void SymVector::ZeroIndexes()
{
    representation->ZeroIndexes();
}

// Arithmetic.

SymVector operator+(const SymVector& a, const SymVector& b)
{
    return SymVector(a.X() + b.X(), a.Y() + b.Y());
}

SymVector SymVector_Subtract(const SymVector& a, const SymVector& b)
{
    return SymVector(a.X() - b.X(), a.Y() - b.Y());
}

SymVector SymVector_Scale(const SymScalar& k, const SymVector& v)
{
    return SymVector(k * v.X(), k * v.Y());
}

SymVector operator*(const SymVector& v, const SymScalar& k)
{
    return SymVector_Scale(k, v);
}

SymVector operator/(const SymVector& v, const SymScalar& k)
{
    return SymVector(SymScalarDivide(v.X(), k), SymScalarDivide(v.Y(), k));
}

SymScalar Dot(const SymVector& a, const SymVector& b)
{
    if (IsPolar(a) && IsPolar(b))
        return (a.Length() * b.Length()) * cos(b.Angle() - a.Angle());
    return a.X() * b.X() + a.Y() * b.Y();
}

SymScalar Cross(const SymVector& a, const SymVector& b)
{
    if (IsPolar(a) && IsPolar(b))
        return (a.Length() * b.Length()) * sin(b.Angle() - a.Angle());
    return a.X() * b.Y() - a.Y() * b.X();
}

SymVector ToSymVector(const SymExpressionObject& value)
{
    const SymExpression vector = value.ToVector();
    const auto* held = dynamic_cast<const SymVector*>(vector.Object());
    return held ? SymVector(held->Representation().Clone()) : SymVector();
}

// Exact 3-D vectors.

SymVector3D ToVector3D(const SymExpressionObject&)
{
    return SymVector3D(SymScalar(0), SymScalar(0), SymScalar(0));
}

SymScalar SymVector3D_Component(const SymVector3D& v, int index)
{
    switch (index)
    {
    case 0:
        return v.X();
    case 1:
        return v.Y();
    case 2:
        return v.Z();
    default:
        return SymScalar(0);
    }
}

SymScalar Dot(const SymVector3D& a, const SymVector3D& b)
{
    return (a.X() * b.X() + a.Y() * b.Y()) + a.Z() * b.Z();
}

SymVector3D operator+(const SymVector3D& a, const SymVector3D& b)
{
    return SymVector3D(a.X() + b.X(), a.Y() + b.Y(), a.Z() + b.Z());
}

SymVector3D Cross(const SymVector3D& a, const SymVector3D& b)
{
    return SymVector3D(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
                       a.X() * b.Y() - a.Y() * b.X());
}

SymVector3D operator*(const SymScalar& k, const SymVector3D& v)
{
    return SymVector3D(k * v.X(), k * v.Y(), k * v.Z());
}
