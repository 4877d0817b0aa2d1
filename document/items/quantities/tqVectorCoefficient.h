#pragma once

#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"
#include "geometry/solver/graph_kind.h"

class tqVector;

// The two components (x, y) of a vector, one quantity whose value is a
// pair. Its items hang on the vector and show their label beside it.
class tqVectorCoefficient : public tqQuantity
{
public:
    explicit tqVectorCoefficient(const tqItemWeakPtr& vector);

    // Adds decimal digits; keeps no line properties.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;

    // The parent when it is a vector; empty otherwise.
    std::shared_ptr<tqVector> GetVector() const;
    // The vector is alive and its engine object is the given one.
    bool HasVectorObject(const RefCountPtr& vector) const;
    // The value of GetResult in form 0 as plain text with 15 significant
    // digits; empty without one.
    wxString GetValueText();
};

// The components imposed on a vector through a vector difference edge.
class tqVectorCoefficientConstraint
    : public tqQuantityConstraint<tqVectorCoefficient, graph_kind::gvector_difference>
{
public:
    tqVectorCoefficientConstraint(const RefCountPtr& edge, const tqItemWeakPtr& vector,
                                  const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    using tqQuantityConstraint::GetValueText;
};

// The exact components of a vector; in real mode the drawn ones as
// floating-point numbers.
class tqVectorCoefficientMeasure : public tqQuantityMeasure<tqVectorCoefficient>
{
public:
    explicit tqVectorCoefficientMeasure(const tqQuantityMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    // Real mode: second end minus first end as floating-point numbers, not
    // shown as exact, and stopped when the vector is gone; symbolic mode as
    // every measure.
    tqResult GetResult() override;

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;
};

// A components label typed by the user.
class tqVectorCoefficientAnnotation : public tqQuantityAnnotation<tqVectorCoefficient>
{
public:
    tqVectorCoefficientAnnotation(const tqItemWeakPtr& vector, const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
};
