#pragma once

#include "algebra/expr/SymExpression.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqSymbolicResultItem.h"
#include "document/results/tqResult.h"
#include "document/results/tqResultDisplayOptions.h"

#include <memory>

class EngineFacade;

// The equation of a curve of the figure (a line, circle, conic or function
// graph), shown in one of two forms: parametric (form 0), the pair
// X = x(p), Y = y(p), or implicit (form 1), one equation in X and Y. Its one
// parent is the curve. The shown result is the item's result with its value
// turned into the equation in the item's form.
class tqEquation : public tqAttachedItem
{
public:
    static constexpr int ParametricForm = 0;
    static constexpr int ImplicitForm = 1;

    tqEquation(const tqItemWeakPtr& parent, int form);

    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    int GetKind() const override { return 99; }
    wxString GetTypeName() const override;
    int GetCalculationMode() const override { return valueMode; }
    int GetValueCount() const override { return 1; }
    // GetResult's value in form 0 for index 0; empty otherwise.
    SymExpression GetValueExpression(int index) const override;

    // The item's result: what the constraint imposes or the measure derives.
    virtual tqResult GetResult() = 0;
    int GetResultExpressionCount() const override { return 1; }
    SymExpression GetResultExpression(int index) override
    {
        return index == 0 ? GetResult().ValueOrInputExpression() : SymExpression();
    }
    // Rebuilds the shown result when it is outdated: marked so, or the
    // result's state or name changed since.
    virtual void RefreshEquation();
    // The shown result with the display options of the current result.
    tqResult GetShownResult();

    int GetForm() const { return form; }
    bool IsDirty() const { return dirty; }
    // Marks the shown result outdated, so that it is formatted again.
    void MarkDirty() { dirty = true; }
    // The parent is alive and stands on the engine object.
    bool HasParentObject(const RefCountPtr& engineObject) const;

protected:
    // The equation of the raw value in the item's form.
    SymExpression ShownEquation(const SymExpression& raw) const;
    // Replaces the shown result by the result with the shown value.
    void SetShownResult(const tqResult& result, const SymExpression& shown);

    int valueMode = 0;
    int form;
    tqResult shownResult;
    bool dirty = true;
};

// An equation typed by the user that the engine imposes on a line, circle
// or conic through an equation edge.
class tqEquationConstraint : public tqEquation
{
public:
    // The value argument is not used: the value is read from the edge.
    tqEquationConstraint(const RefCountPtr& engineObject, const tqItemWeakPtr& parent, int form,
                         const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    // Takes the equation of a line, circle or (implicit form only) conic
    // equation edge. Any other object leaves the handle and the value as
    // they were and answers false.
    bool SetEngineObject(const RefCountPtr& engineObject) override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    int GetConstraintKind() const override { return 2; }
    bool CanConvertToMeasurement() const override { return true; }
    // The value as a complete result.
    tqResult GetResult() override;
    tqResult GetResultAt(int) override { return tqResult(); }

    // The text offered for editing in place: a line's equation in the line
    // style of the measures, else the value's plain text.
    wxString GetValueText() const;

private:
    tqValueObjectPtr value;
    RefCountPtr engineObject;
};

// What an equation measure is made from.
struct tqEquationMeasureRecord
{
    std::shared_ptr<tqSymbolicResult::Manager> manager;
    std::shared_ptr<tqBackgroundEvaluate::Handler> handler;
    tqResultDisplayOptions options;
    tqItemWeakPtr parent;
    int form = tqEquation::ImplicitForm;
    int valueMode = 0;
    SymExpression exact;
    // The line-equation style the exact result was made in.
    int styleUsed = 0;
};

// The equation of a curve as the figure gives it, evaluated in the
// background like every measure.
class tqEquationMeasure : public tqSymbolicResultItem<tqEquation>
{
public:
    explicit tqEquationMeasure(const tqEquationMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 4; }
    int GetKind() const override { return MeasureKind; }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override;
    // The options, and the item marked changed.
    bool SetResultDisplayOptions(const tqResultDisplayOptions& options) override;
    int GetResultCount() const override { return 1; }
    tqResult GetResultAt(int index) override { return index <= 0 ? GetResult() : tqResult(); }
    // The shown equation, whatever the index.
    tqResult GetShownResultAt(int) override { return GetShownResult(); }
    // Only the implicit form becomes a constraint.
    bool CanConvertToConstraint() const override { return form == ImplicitForm; }
    bool CanConvertToReal() const override { return valueMode == 0; }
    bool CanConvertToSymbolic() const override { return valueMode == 1; }
    // The evaluation's result; the too-big flag computed in symbolic mode.
    tqResult GetResult() override;
    ZRReal GetNumericValue() const override { return ZRReal(0); }

    // The line-equation style of the item's display properties.
    int GetLineEquationStyle() const;
    bool NeedsEvaluation();
    bool NeedsSymbolicUpdate() override;
    bool UpdateSymbolicResult(EngineFacade& facade) override;
    void UpdateRealResult(EngineFacade& facade) override;
    int GetStyleUsed() const { return styleUsed; }

private:
    bool selected = false;
    int styleUsed;
};

// The curve class of the item's engine object: 1 circle, 2 line, segment or
// vector, 3 conic, 4 function-like curve (functions, loci, envelopes,
// parametric curves), 0 for anything else or no object.
int ClassifyCurveObject(const tqItemWeakPtr& item);

// Whether the scalar the expression holds contains an equation.
bool IsEquationExpression(const SymExpression& expression);
// The equation left = right, as the parser makes it for a typed "=".
SymScalar MakeEquation(const SymScalar& left, const SymScalar& right);
