#pragma once

#include "document/items/quantities/tqQuantityMeasureRecord.h"
#include "document/items/tqAttachedItem.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqItemTwoSymbolicResults.h"

class MechanicsSolver;
class FreeConstraint;

// The plan every mechanics measure follows: its exact result comes from the
// document's mechanics solver, which the symbolic pass hands over through
// the facade that owns it. In real mode it shows the numbers of its last
// recalculation.
class tqMechanicsResultPart : public tqItemSymbolicResult
{
public:
    using tqItemSymbolicResult::tqItemSymbolicResult;

    // Symbolic mode: builds the exact result from the solver and starts its
    // evaluation when one is needed, else keeps it as input; true when a
    // new exact value was made. Real mode: remembers the solver and makes
    // the numeric result complete; false.
    bool RecalculateInMode(int valueMode, MechanicsSolver& solver);
    // Real mode: the numeric result of the last recalculation (zero before
    // any); symbolic mode: the evaluation's current result.
    tqResult MechanicsResultInMode(int valueMode);
    // The numeric result as exact numbers: a vector or a number.
    virtual SymExpression GetNumericValueExpression() const = 0;
    bool IsExtentResult() const override { return true; }

protected:
    // The exact result from the solver; false when a parent or engine
    // object is missing.
    virtual bool MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value) = 0;
    // The solver of the last real-mode recalculation; null before one.
    MechanicsSolver* RememberedSolver() const { return solver; }

private:
    MechanicsSolver* solver = nullptr;
};

// The base of the pin-reaction and reaction-force measures.
class tqMechanicsMeasure : public tqAttachedItem, public tqMechanicsResultPart
{
public:
    int GetCategory() const override { return 34; }
    int GetKind() const override { return tqItem::MeasureKind; }
    // Adds decimal digits.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override;
    bool GetResultDisplayOptions(tqResultDisplayOptions& options) override;
    bool SetResultDisplayOptions(const tqResultDisplayOptions& options) override;
    int GetResultCount() const override { return 1; }
    tqResult GetResultAt(int index) override;
    bool CanConvertToConstraint() const override { return false; }
    int GetCalculationMode() const override { return valueMode; }
    using tqItemSymbolicResult::GetResultName;
    using tqItemSymbolicResult::SetResultName;
    bool GetResultName(ZRName& name) const override;
    bool SetResultName(const ZRName& name) override;

    tqResult GetResult() override { return MechanicsResultInMode(valueMode); }
    bool NeedsEvaluation() { return NeedsEvaluationInMode(valueMode); }
    bool NeedsSymbolicUpdate() override { return NeedsUpdateInMode(valueMode); }
    // Recalculate with the facade's mechanics solver.
    bool UpdateSymbolicResult(EngineFacade& facade) override;
    bool Recalculate(MechanicsSolver& solver) { return RecalculateInMode(valueMode, solver); }
    // The numeric vector result; (0, 0) without a remembered solver.
    virtual s_vector GetNumericVector() const = 0;

protected:
    // One parent (record.first) with a point attachment, or two with a
    // point-body attachment.
    tqMechanicsMeasure(const tqQuantityMeasureRecord& record, bool twoParents);

private:
    bool selected = false;
    int valueMode = 0;
};

// The force that the rest of the mechanism exerts at a pin: parent 0 the
// pin point, parent 1 the body.
class tqPinReactionMeasure : public tqMechanicsMeasure
{
public:
    explicit tqPinReactionMeasure(const tqQuantityMeasureRecord& record);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    s_vector GetNumericVector() const override;
    SymExpression GetNumericValueExpression() const override;
    bool IsFirstParentPoint() const;

protected:
    bool MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value) override;
};

// The reaction of a constraint item: a vector for a coordinate,
// vector-coefficient or proportional-point constraint, a scalar for one
// with a scalar value or an incidence.
class tqReactionForceMeasure : public tqMechanicsMeasure
{
public:
    explicit tqReactionForceMeasure(const tqQuantityMeasureRecord& record);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    ZRReal GetNumericValue() const override;
    s_vector GetNumericVector() const override;
    SymExpression GetNumericValueExpression() const override;
    bool IsVectorReaction() const;
    // Shows the constraint whose reaction this is (the first parent) as
    // highlighted, or not, while the measure is drawn; answers whether it
    // was highlighted before, so that the caller can put that back. A
    // parent highlighted already keeps its highlight category.
    bool SetParentHighlight(bool highlighted);

    // The highlight category a parent takes while the measure is drawn
    // ("Found Highlight").
    static constexpr int ParentHighlightCategory = 14;

protected:
    bool MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value) override;
};

// The acceleration that a constraint's value takes when the constraint is
// freed, through the FreeConstraint its operation registered.
class tqResultantAcceleration : public tqAttachedItem, public tqMechanicsResultPart
{
public:
    tqResultantAcceleration(const RefCountPtr& freeConstraint, const tqQuantityMeasureRecord& record);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 4; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    bool GetResultDisplayOptions(tqResultDisplayOptions& options) override;
    bool SetResultDisplayOptions(const tqResultDisplayOptions& options) override;
    int GetResultCount() const override { return 1; }
    tqResult GetResultAt(int index) override;
    bool CanConvertToConstraint() const override { return false; }
    int GetCalculationMode() const override { return valueMode; }
    wxString GetTypeName() const override;
    using tqItemSymbolicResult::GetResultName;
    using tqItemSymbolicResult::SetResultName;
    bool GetResultName(ZRName& name) const override;
    bool SetResultName(const ZRName& name) override;

    tqResult GetResult() override { return MechanicsResultInMode(valueMode); }
    ZRReal GetNumericValue() const override;
    bool NeedsEvaluation() { return NeedsEvaluationInMode(valueMode); }
    bool NeedsSymbolicUpdate() override { return NeedsUpdateInMode(valueMode); }
    bool UpdateSymbolicResult(EngineFacade& facade) override;
    bool Recalculate(MechanicsSolver& solver) { return RecalculateInMode(valueMode, solver); }
    s_vector GetNumericVector() const;
    SymExpression GetNumericValueExpression() const override;
    // The parent is a coordinate or vector-coefficient constraint.
    bool IsVectorAcceleration() const;

protected:
    bool MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value) override;

private:
    FreeConstraint* GetFreeConstraint() const;

    RefCountPtr engineObject;
    int valueMode = 0;
};

// What a new velocity/acceleration measure is made from: a measure's record
// (its first result's options and exact value) with the second result's.
struct tqVelocityAccelerationMeasureRecord : tqQuantityMeasureRecord
{
    tqResultDisplayOptions secondOptions;
    SymExpression secondExact;
};

// The velocity and acceleration of a point (vectors), or the first and
// second time derivatives of a distance, an angle or a direction
// (scalars), under the prescribed motions.
class tqVelocityAccelerationMeasure : public tqAttachedItem, public tqItemTwoSymbolicResults
{
public:
    explicit tqVelocityAccelerationMeasure(const tqVelocityAccelerationMeasureRecord& record);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 4; }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override;
    bool GetResultDisplayOptionsAt(tqResultDisplayOptions& options, int index);
    bool GetResultDisplayOptions(tqResultDisplayOptions& options) override;
    bool SetResultDisplayOptionsAt(const tqResultDisplayOptions& options, int index);
    bool SetResultDisplayOptions(const tqResultDisplayOptions& options) override;
    int GetResultCount() const override { return 2; }
    tqResult GetResultAt(int index) override;
    bool CanConvertToConstraint() const override { return false; }
    int GetCalculationMode() const override { return valueMode; }
    wxString GetTypeName() const override;

    // The velocity.
    tqResult GetResult() override { return GetResultAt(0); }
    void GetResults(tqResult& first, tqResult& second);
    void GetNumericValues(ZRReal& velocity, ZRReal& acceleration) const;
    bool IsExtentResult() const { return true; }

    bool NeedsEvaluation();
    bool NeedsSymbolicUpdate() override;
    bool UpdateSymbolicResult(EngineFacade& facade) override;
    bool Recalculate(MechanicsSolver& solver);
    bool IsStale() const { return stale; }
    void SetStale(bool value) { stale = value; }
    // The parent is a coordinate measure or a point.
    bool IsVectorMotion() const;
    bool IsFirstParentPoint() const;
    void GetNumericVectors(s_vector& velocity, s_vector& acceleration) const;
    void GetNumericValueExpressions(SymExpression& velocity, SymExpression& acceleration) const;
    // The line (1 velocity, 2 acceleration) whose target was made last: the
    // one whose output name an edit changes and the image frames; 0 before
    // any.
    int GetEditedSubpart() const { return editedSubpart; }
    void SetEditedSubpart(int subPart) { editedSubpart = subPart; }

private:
    // The exact velocity and acceleration for the parent; false for a gone
    // parent or one of no accepted class.
    bool MakeExactValues(MechanicsSolver& solver, SymExpression& velocity, SymExpression& acceleration);
    tqResult Named(tqSymbolicResult& result, const tqValueObjectPtr& value, bool complete);

    bool selected = false;
    int valueMode = 0;
    MechanicsSolver* solver = nullptr;
    bool stale = true;
    int editedSubpart = 0;
};
