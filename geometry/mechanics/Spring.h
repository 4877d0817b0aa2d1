#pragma once

#include "geometry/mechanics/MechanicsObject.h"

// The spring law -k (d - L) of rest length L and stiffness k. The first
// value binding carries k, the second L.
class Spring : public MechanicsObject
{
public:
    static constexpr int32_t KindCode = 101;

    Spring(const SymScalar& restLength, const SymScalar& stiffness);
    int32_t kind_code() const override { return KindCode; }

    SymScalar Law(const SymScalar& d) const;
    ZRReal LawNumeric(const ZRReal& d) const;
    void SetStiffness(const SymScalar& value) { StoreParameter(stiffness, numericStiffness, value); }
    void SetRestLength(const SymScalar& value) { StoreParameter(restLength, numericRestLength, value); }
    const SymScalar& Stiffness() const { return stiffness; }
    const SymScalar& RestLength() const { return restLength; }

    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override;
    void push_numeric_values(VariableEngine& engine) override;
    void reevaluate_values() override;

private:
    void StoreNumbers(const ZRReal& k, const ZRReal& l);

    SymScalar restLength;
    SymScalar stiffness;
    ZRReal numericRestLength;
    ZRReal numericStiffness;
    MechanicsBinding secondBinding;
};
