#include "document/variables/tqVariable.h"

namespace
{
constexpr int32_t DefaultAnimationSeconds = 4;
}

tqVariable::tqVariable(const ZRName& name, const SymScalar& value, bool locked)
    : tqBaseVariable(name, value), maximum(ZRReal(1)), animationDuration(DefaultAnimationSeconds), locked(locked)
{
    const double number = value.Value().Value();
    if (number > 0)
    {
        minimum = ZRReal(0);
        maximum = ZRReal(2 * number);
    }
    else if (number < 0)
    {
        minimum = ZRReal(2 * number);
        maximum = ZRReal(0);
    }
}

void tqVariable::SetBounds(const ZRReal& lower, const ZRReal& upper)
{
    minimum = lower;
    maximum = upper;
}

double tqVariable::GetAnimationRate() const
{
    if (animationDuration <= 0)
        return 0;
    return (maximum.Value() - minimum.Value()) / (animationDuration * 1000.0);
}
