#pragma once

#include "algebra/print/FormulaLayoutFactory.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqQuantityMeasureRecord.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqSymbolicResultItem.h"
#include "geometry/solver/gobject.h"

#include <utility>

// The three roles of a quantity, shared by every quantity class as templates
// over its base, so that each role answers the same codes and keeps its
// state the same way. The class of each role (tqDistanceMeasure,
// tqCoordinateConstraint ...) derives from one of these.

// A quantity whose selection the item also remembers itself (angles,
// slopes and directions): the role's raw selection (the constraint's edge
// bit, the measure's and annotation's own flag) can be cleared by the engine
// while the user's last choice still holds.
template <class Quantity> class tqRememberedSelection : public Quantity
{
public:
    using Quantity::Quantity;

    // The symbol's or the value text's selection: either part can be
    // selected on its own, and selecting the item selects both.
    bool IsSelected() const override { return IsMarkSelected() || valueSelected; }
    bool SetSelected(bool on) override
    {
        SetMarkSelected(on);
        valueSelected = on;
        return IsSelected();
    }
    // The symbol's: the raw selection, or the selection the user gave last.
    bool IsMarkSelected() const { return GetRawSelection() || userSelection; }
    void SetMarkSelected(bool on)
    {
        SetRawSelection(on);
        userSelection = on;
    }
    // The value text's; not kept in files or undo steps.
    bool IsValueSelected() const { return valueSelected; }
    void SetValueSelected(bool on) { valueSelected = on; }

    virtual void SetRawSelection(bool on) = 0;
    virtual bool GetRawSelection() const = 0;

protected:
    bool GetUserSelection() const { return userSelection; }
    void SetUserSelection(bool on) { userSelection = on; }

private:
    bool userSelection = false;
    bool valueSelected = false;
};

// A quantity imposed on the figure: the engine edge of the given kind that
// the solver satisfies, and the exact value shown to the user, which
// several items may share. Its selection is the edge's.
template <class Quantity, int32_t EdgeKind> class tqQuantityConstraint : public Quantity
{
public:
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    int GetConstraintKind() const override { return 2; }
    RefCountPtr GetEngineObject() const override { return edgeObject; }
    // Takes an edge of the kind and its current exact value; anything else
    // is ignored. True in every case.
    bool SetEngineObject(const RefCountPtr& engineObject) override
    {
        const gobject* object = gobject_ptr_object(engineObject);
        if (object == nullptr || object->kind_code() != EdgeKind)
            return true;
        edgeObject = engineObject;
        value = ReadEdgeValue(engineObject);
        if (this->HasAngleValue())
            value.SetAngleFlag(true);
        return true;
    }
    // The value, complete.
    tqResult GetResult() override { return tqResult(GetValue(), ResultComplete); }
    int GetResultExpressionCount() const override { return 1; }
    SymExpression GetResultExpression(int index) override
    {
        return index == 0 ? GetValue().GetExpression(0) : SymExpression();
    }

    // The value while the engine object is an edge of the kind; else empty.
    tqValueObjectPtr GetValue() const
    {
        const gobject* object = gobject_ptr_object(edgeObject);
        return object != nullptr && object->kind_code() == EdgeKind ? value : tqValueObjectPtr();
    }
    // The value's form 0 as plain text with 15 significant digits.
    wxString GetValueText() const
    {
        const SymExpression expression = GetValue().GetExpression(0);
        return expression.IsEmpty() ? wxString() : wxString(expression.Print(15));
    }

protected:
    // A given value that holds an expression replaces the one read from the
    // edge.
    template <class... Parents>
    tqQuantityConstraint(const RefCountPtr& engineObject, const tqValueObjectPtr& given, Parents&&... parents)
        : Quantity(std::forward<Parents>(parents)...)
    {
        tqQuantityConstraint::SetEngineObject(engineObject);
        if (given.HasValue())
        {
            value = given;
            if (this->HasAngleValue())
                value.SetAngleFlag(true);
        }
    }

private:
    tqValueObjectPtr value;
    RefCountPtr edgeObject;
};

// A quantity derived from the figure: the engine facade builds its exact
// result from the parents' engine objects, simplified in the background; in
// real mode it shows the numeric value of the figure as drawn. Its selection
// is a flag of its own.
template <class Quantity> class tqQuantityMeasure : public tqSymbolicResultItem<Quantity>
{
public:
    int GetCategory() const override { return 4; }
    int GetKind() const override { return tqItem::MeasureKind; }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override
    {
        selected = on;
        return selected;
    }
    int GetResultCount() const override { return 1; }
    // GetResult at index 0 or less; an empty result otherwise.
    tqResult GetResultAt(int index) override { return index <= 0 ? GetResult() : tqResult(); }
    // Real mode: GetNumericValue as a complete result; symbolic mode: the
    // evaluation's current result.
    tqResult GetResult() override
    {
        return this->ResultInMode(this->GetCalculationMode(), this->GetNumericValue());
    }
    int GetResultExpressionCount() const override { return 1; }
    SymExpression GetResultExpression(int index) override
    {
        return index >= 0 && index < GetResultExpressionCount() ? GetResult().ValueOrInputExpression()
                                                                 : SymExpression();
    }
    // Symbolic mode, and stale or neither calculating nor complete.
    virtual bool NeedsEvaluation() { return this->NeedsEvaluationInMode(this->GetCalculationMode()); }
    bool NeedsSymbolicUpdate() override { return this->NeedsUpdateInMode(this->GetCalculationMode()); }
    // Builds the exact value; starts its evaluation when one is needed, else
    // keeps it as input only. False when nothing new was made.
    bool UpdateSymbolicResult(EngineFacade& facade) override
    {
        const bool start = NeedsEvaluation();
        if (!start && this->SymbolicResult().Evaluation().HasInput())
            return false;
        tqValueObjectPtr exact;
        if (!MakeExactValue(facade, exact))
            return false;
        exact.SetAngleFlag(this->HasAngleValue());
        this->TakeExactValue(exact, start);
        return true;
    }

protected:
    template <class... Parents>
    explicit tqQuantityMeasure(const tqQuantityMeasureRecord& record, Parents&&... parents)
        : tqSymbolicResultItem<Quantity>(record, std::forward<Parents>(parents)...)
    {
        this->SetValueMode(record.valueMode);
        this->SymbolicResult().Evaluation().SetAngleFlag(this->HasAngleValue());
        if (!record.exact.IsEmpty())
            this->SetKnownResult(record.exact, 0);
    }

    // The exact value from the parents' engine objects through the facade;
    // false when a parent or its engine object is missing.
    virtual bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) = 0;

private:
    bool selected = false;
};

// A quantity shown as a dimension with a label typed by the user; no value
// of its own. Its selection is a flag of its own.
template <class Quantity> class tqQuantityAnnotation : public Quantity, public tqAnnotation
{
public:
    int GetCategory() const override { return 25; }
    int GetKind() const override { return tqItem::AnnotationKind; }
    // As the quantity, without decimal digits.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override
    {
        Quantity::GetPropertyMasks(added, kept);
        kept &= ~PropertySelector(DP_DECIMAL_DIGITS);
    }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override
    {
        selected = on;
        return selected;
    }
    int GetValueCount() const override { return 0; }
    // Stopped and empty.
    tqResult GetResult() override { return tqResult(); }

    void SetLabelObject(const RefCountPtr& object) override { labelObject = object; }
    RefCountPtr GetLabelObject() const override { return labelObject; }
    // The edited content (a formula layout) becomes the label object; an
    // empty content is refused and changes nothing.
    bool SetAnnotationContent(const RefCountPtr& content) override
    {
        if (!content)
            return false;
        labelObject = content;
        return true;
    }
    // The label object's one-line text, for editing in place; empty without
    // a label object.
    wxString GetLabelText() const
    {
        if (!labelObject)
            return wxString();
        return wxString(FormulaLayoutFactory::Current().LinearText(labelObject));
    }

protected:
    template <class... Parents>
    explicit tqQuantityAnnotation(const RefCountPtr& label, Parents&&... parents)
        : Quantity(std::forward<Parents>(parents)...), labelObject(label)
    {
    }

private:
    bool selected = false;
    RefCountPtr labelObject;
};
