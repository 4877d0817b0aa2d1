#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/variables/tqBaseVariable.h"

#include <cstdint>
#include <string>

// A document variable: the engine variable with the range of its slider
// and animation, the animation's settings and the locked flag.
class tqVariable : public tqBaseVariable
{
public:
    // Animation modes.
    static constexpr int32_t AnimateOnce = 0;
    static constexpr int32_t AnimateContinuous = 1;
    static constexpr int32_t AnimateOncePingPong = 2;
    static constexpr int32_t AnimateContinuousPingPong = 3;

    // Everything 0 or false.
    tqVariable() = default;
    // Range [0, 2v] for a positive value v, [2v, 0] for a negative one,
    // [0, 1] for 0; animated once over 4 seconds.
    tqVariable(const ZRName& name, const SymScalar& value, bool locked);
    tqVariable(const tqVariable& other) = default;
    tqVariable& operator=(const tqVariable& other) = default;

    const ZRReal& GetMinimum() const { return minimum; }
    const ZRReal& GetMaximum() const { return maximum; }
    void SetMinimum(double value) { minimum = ZRReal(value); }
    void SetMaximum(double value) { maximum = ZRReal(value); }
    int32_t GetAnimationMode() const { return animationMode; }
    void SetAnimationMode(int32_t mode) { animationMode = mode; }
    int32_t GetAnimationDuration() const { return animationDuration; }
    void SetAnimationDuration(int32_t seconds) { animationDuration = seconds; }
    bool IsLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    // Both bounds at once, as the engine keeps them.
    void SetBounds(const ZRReal& lower, const ZRReal& upper);

    // The bounds with the variable's digits; "+" when locked, "-" otherwise.
    std::wstring GetMinimumText() const { return NumberText(minimum); }
    std::wstring GetMaximumText() const { return NumberText(maximum); }
    std::wstring GetLockedText() const { return locked ? L"+" : L"-"; }
    // How far an animation moves the value per millisecond to cross the
    // range in the animation's duration; 0 for a duration of 0 or less.
    double GetAnimationRate() const;

private:
    ZRReal minimum = ZRReal(0);
    ZRReal maximum = ZRReal(0);
    int32_t animationMode = AnimateOnce;
    int32_t animationDuration = 0;
    bool locked = false;
};
