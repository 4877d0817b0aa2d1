#include "document/items/equations/tqEquation.h"

#include "algebra/calculus/Implicitization.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/RValue.h"
#include "algebra/nodes/Relations.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDocPointServices.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPointAttachment.h"
#include "document/items/tqThreePointAttachment.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymCircleEquation.h"
#include "geometry/symedges/SymEllipseEquation.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymVector.h"

#include <wx/intl.h>

namespace
{
constexpr int PlainTextDigits = 15;
constexpr int MeasureCategory = 4;

// The variables of the parametric forms a constraint builds from its edge.
const wchar_t* const LineParameter = L"t";
const wchar_t* const CircleParameter = L"\u03b8";

SymExpression VectorOfScalars(const SymScalar& x, const SymScalar& y)
{
    return SymExpression(SymVector(x, y));
}

} // namespace

bool IsEquationExpression(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    return object != nullptr && object->TypeCode() == ScalarExpressionKind &&
           object->ToScalar().ContainsType(EqualTypeCode);
}

SymScalar MakeEquation(const SymScalar& left, const SymScalar& right)
{
    return SymScalar(new EqualRValue(left, right, 0, 1));
}

int ClassifyCurveObject(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return 0;
    const gobject* object = gobject_ptr_object(held->GetEngineObject());
    if (object == nullptr)
        return 0;
    switch (object->kind_code())
    {
    case 5:
        return 1;
    case 7:
    case 11:
    case 12:
    case 14:
        return 2;
    case 27:
        return 3;
    case 18:
    case 19:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
        return 4;
    default:
        return 0;
    }
}

tqEquation::tqEquation(const tqItemWeakPtr& parent, int form) : form(form)
{
    SetParent(parent, 0);
    const tqItemPtr held = parent.lock();
    if (dynamic_cast<tqCircle*>(held.get()) != nullptr || dynamic_cast<tqConic*>(held.get()) != nullptr)
        SetBehavior(std::make_shared<tqThreePointAttachment>());
    else
        SetBehavior(std::make_shared<tqPointAttachment>());
}

void tqEquation::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqItem::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS);
}

wxString tqEquation::GetTypeName() const
{
    return wxGetTranslation("equation");
}

SymExpression tqEquation::GetValueExpression(int index) const
{
    if (index < 0 || index >= GetValueCount())
        return SymExpression();
    return const_cast<tqEquation*>(this)->GetResult().GetExpression().GetExpression(0);
}

bool tqEquation::HasParentObject(const RefCountPtr& engineObject) const
{
    const tqItemPtr parent = GetParent(0).lock();
    if (!parent)
        return false;
    const RefCountPtr own = parent->GetEngineObject();
    return own && own.Get() == engineObject.Get();
}

tqResult tqEquation::GetShownResult()
{
    shownResult.SetDisplayOptions(GetResult().displayOptions);
    return shownResult;
}

SymExpression tqEquation::ShownEquation(const SymExpression& raw) const
{
    if (form == ParametricForm)
    {
        SymScalar x;
        SymScalar y;
        if (!SplitPointExpression(raw, x, y))
            return raw;
        const auto side = [](const SymScalar& component, const wchar_t* name)
        {
            if (component.ContainsType(EqualTypeCode))
                return component;
            return MakeEquation(SymScalar(std::wstring(name), ZRReal(0)), component);
        };
        return VectorOfScalars(side(x, L"X"), side(y, L"Y"));
    }
    if (form == ImplicitForm)
    {
        if (IsEquationExpression(raw))
            return raw;
        const SymExpressionObject* object = raw.Object();
        const SymScalar left = object != nullptr && object->TypeCode() == ScalarExpressionKind
                                   ? object->ToScalar()
                                   : SymScalar(std::wstring(L"?"), ZRReal(0));
        return SymExpression(MakeEquation(left, SymScalar(0)));
    }
    return SymExpression();
}

void tqEquation::SetShownResult(const tqResult& result, const SymExpression& shown)
{
    shownResult = result;
    shownResult.value = tqValueObjectPtr(shown, 0);
    if (!shownResult.input.HasValue())
        shownResult.input = tqValueObjectPtr(shown, 0);
    dirty = false;
}

void tqEquation::RefreshEquation()
{
    const tqResult result = GetResult();
    if (dirty || result.state != shownResult.state || result.name.Text() != shownResult.name.Text())
        SetShownResult(result, ShownEquation(result.GetExpression().GetExpression(0)));
    dirty = false;
}

tqEquationConstraint::tqEquationConstraint(const RefCountPtr& engineObject, const tqItemWeakPtr& parent,
                                           int form, const tqValueObjectPtr&)
    : tqEquation(parent, form)
{
    SetEngineObject(engineObject);
}

void tqEquationConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqEquationConstraint::SetEngineObject(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    if (object == nullptr)
        return false;
    tqValueObjectPtr newValue;
    switch (object->kind_code())
    {
    case graph_kind::gline_equation:
    {
        const SymLine& line = static_cast<const SymLineEquation*>(object)->Line();
        if (form == ImplicitForm)
        {
            const int style = tqDisplayProperties().GetLineEquationStyle(MeasureCategory);
            newValue = tqValueObjectPtr(SymExpression(line.Equation(style == 1)), 0);
        }
        else
        {
            SymScalar x;
            SymScalar y;
            line.PointAtParameter(SymScalar(std::wstring(LineParameter), ZRReal(0)), x, y);
            newValue = tqValueObjectPtr(VectorOfScalars(x, y), 0);
        }
        break;
    }
    case graph_kind::gcircle_equation:
    {
        const auto* edge = static_cast<const SymCircleEquation*>(object);
        if (form == ImplicitForm)
            newValue = tqValueObjectPtr(SymExpression(edge->Equation()).Object()->PerformedExpression(), 0);
        else
        {
            SymScalar x;
            SymScalar y;
            edge->Circle().PointAtAngle(SymScalar(std::wstring(CircleParameter), ZRReal(0)), x, y);
            newValue = tqValueObjectPtr(VectorOfScalars(x, y), 0);
        }
        break;
    }
    case graph_kind::gellipse_equation:
        // A conic's equation has no parametric form here: the constraint
        // keeps the edge and the value it has.
        if (form != ImplicitForm)
            return false;
        newValue = tqValueObjectPtr(SymExpression(static_cast<const SymEllipseEquation*>(object)->Equation())
                                        .Object()
                                        ->PerformedExpression(),
                                    0);
        break;
    default:
        return false;
    }
    engineObject = handle;
    value = newValue;
    dirty = true;
    return true;
}

tqResult tqEquationConstraint::GetResult()
{
    return tqResult(value, ResultComplete);
}

wxString tqEquationConstraint::GetValueText() const
{
    const gobject* object = gobject_ptr_object(engineObject);
    if (object != nullptr && object->kind_code() == graph_kind::gline_equation && form == ImplicitForm)
    {
        const int style = tqDisplayProperties().GetLineEquationStyle(MeasureCategory);
        return wxString(static_cast<const SymLineEquation*>(object)
                            ->Line()
                            .Equation(style == 1)
                            .AsString(PlainTextDigits));
    }
    return wxString(value.GetExpression(0).Print(PlainTextDigits));
}

tqEquationMeasure::tqEquationMeasure(const tqEquationMeasureRecord& record)
    : tqSymbolicResultItem(record, record.parent, record.form), styleUsed(record.styleUsed)
{
    valueMode = record.valueMode;
    if (!record.exact.IsEmpty())
        SetKnownResult(record.exact, 0);
}

void tqEquationMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqEquationMeasure::SetSelected(bool on)
{
    selected = on;
    return selected;
}

bool tqEquationMeasure::SetResultDisplayOptions(const tqResultDisplayOptions& options)
{
    tqSymbolicResultItem::SetResultDisplayOptions(options);
    dirty = true;
    return true;
}

tqResult tqEquationMeasure::GetResult()
{
    return SymbolicResult().GetResult(valueMode == 0);
}

int tqEquationMeasure::GetLineEquationStyle() const
{
    return GetDisplayProperties().GetLineEquationStyle(GetCategory());
}

bool tqEquationMeasure::NeedsEvaluation()
{
    if (valueMode != 0)
        return false;
    return NeedsEvaluationInMode(0) || GetLineEquationStyle() != styleUsed;
}

bool tqEquationMeasure::NeedsSymbolicUpdate()
{
    return NeedsEvaluation() || !SymbolicResult().Evaluation().HasInput();
}

bool tqEquationMeasure::UpdateSymbolicResult(EngineFacade& facade)
{
    const bool start = NeedsEvaluation();
    if (!NeedsSymbolicUpdate())
        return false;
    dirty = true;
    bool updated = false;
    const tqItemPtr parent = GetParent(0).lock();
    const RefCountPtr object = parent ? parent->GetEngineObject() : RefCountPtr();
    if (object)
    {
        tqValueObjectPtr value;
        const int style = GetLineEquationStyle();
        if (form == ParametricForm)
        {
            SymScalar x;
            SymScalar y;
            if (facade.ParametricEquationsOf(object, x, y, false))
                value = tqValueObjectPtr(VectorOfScalars(x, y), 0);
        }
        else if (form == ImplicitForm)
        {
            SymScalar equation;
            if (facade.MeasureEquation(object, equation, style == 1, true))
                value = tqValueObjectPtr(SymExpression(equation), 0);
        }
        if (start)
        {
            TakeExactValue(value.HasValue() ? value : tqValueObjectPtr(SymExpression(), 0), true);
            if (form == ImplicitForm)
                styleUsed = style;
        }
        else
            TakeExactValue(value, false);
        updated = true;
    }
    RefreshEquation();
    return updated;
}

void tqEquationMeasure::UpdateRealResult(EngineFacade& facade)
{
    if (valueMode == 1)
    {
        dirty = true;
        const tqItemPtr parent = GetParent(0).lock();
        const RefCountPtr object = parent ? parent->GetEngineObject() : RefCountPtr();
        if (object)
        {
            if (form == ParametricForm)
            {
                SymScalar x;
                SymScalar y;
                if (facade.ParametricEquationsOf(object, x, y, false))
                    SymbolicResult().SetCompleteResult(tqValueObjectPtr(VectorOfScalars(x, y), 0));
            }
            else if (form == ImplicitForm)
            {
                // A curve given by parameters answers a pending implicitization,
                // carried out here since no evaluation follows in real mode.
                SymScalar equation;
                if (facade.MeasureEquation(object, equation, GetLineEquationStyle() == 1, false))
                {
                    const bool useAssumptions =
                        SymbolicResult().GetDisplayOptions(false).Get(tqResultDisplayOptions::UseAssumptions);
                    equation = PerformImplicitizationMorpher(useAssumptions).Morph(equation);
                    SymbolicResult().SetCompleteResult(tqValueObjectPtr(SymExpression(equation), 0));
                }
            }
        }
    }
    styleUsed = GetLineEquationStyle();
}
