#pragma once

// Which of the four angles between two lines an angle of a generated test
// program means, by the index documents store.

#include "OrbrelEngine.h"

namespace quorrin_test_support
{
class bzAngleQuadrant
{
public:
    void SetIndex(int newIndex) { index = newIndex; }
    // The sides of the two lines on which the angle lies, each +1 or -1.
    void GetLineSides(const SupportLine& first, const SupportLine& second, int& firstSide, int& secondSide) const;

private:
    int index = 3;
};
} // namespace quorrin_test_support
