#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <random>

// Expressions in x and y of the kind that drive trigonometric simplification
// hardest: sums of products of small powers of sines and cosines, square
// roots and exponentials of linear arguments such as 3x - 2y + 1.

// The two variables, at a point where no argument is special.
struct TrigFamilyPlane
{
    SymScalar x{L"x", ZRReal(0.37)};
    SymScalar y{L"y", ZRReal(-0.83)};

    // a·x + b·y + c, the zero parts left out.
    SymScalar Linear(int a, int b, int c) const
    {
        SymScalar sum(0);
        if (a != 0)
            sum = sum + SymScalar(a) * x;
        if (b != 0)
            sum = sum + SymScalar(b) * y;
        if (c != 0)
            sum = sum + SymScalar(c);
        return sum;
    }
};

inline SymScalar PowerOf(const SymScalar& base, int exponent)
{
    return pow(base, SymScalar(exponent));
}

// 2·sqrt((2x - y + 2)² + 1) - 2·cos(x + 2y - 2)³·sin(3x + y + 2)² - 2·sin(3x - 1)
inline SymScalar RootAndTrigPowers(const TrigFamilyPlane& p)
{
    return (SymScalar(2) * sqrt(PowerOf(p.Linear(2, -1, 2), 2) + SymScalar(1)) -
            SymScalar(2) * PowerOf(cos(p.Linear(1, 2, -2)), 3) * PowerOf(sin(p.Linear(3, 1, 2)), 2) -
            SymScalar(2) * sin(p.Linear(3, 0, -1)))
        .Node()
        ->Perform();
}

// 3·cos(x - y + 2)³·sin(3x - 2y + 2)³ - sin(3x - 2y + 2)·sin(3x - y - 1)
inline SymScalar CubedTrigProduct(const TrigFamilyPlane& p)
{
    return (SymScalar(3) * PowerOf(cos(p.Linear(1, -1, 2)), 3) * PowerOf(sin(p.Linear(3, -2, 2)), 3) -
            sin(p.Linear(3, -2, 2)) * sin(p.Linear(3, -1, -1)))
        .Node()
        ->Perform();
}

// 2·cos(2x + 2y) + 2·sin(x - y + 2)³·cos(3x + 2y - 1)
inline SymScalar CosineAndCubedSine(const TrigFamilyPlane& p)
{
    return (SymScalar(2) * cos(p.Linear(2, 2, 0)) +
            SymScalar(2) * PowerOf(sin(p.Linear(1, -1, 2)), 3) * cos(p.Linear(3, 2, -1)))
        .Node()
        ->Perform();
}

// Random members of the family from a fixed seed: one to three terms, each
// a small integer times one or two factors; a factor is a sine or cosine to
// the first, second or third power, sqrt(L² + 1) or exp(L), L linear with
// small integer coefficients. The same seed gives the same expressions on
// every platform (the engine's output is used, not a distribution's).
class TrigFamilyGenerator
{
public:
    explicit TrigFamilyGenerator(uint32_t seed) : engine(seed) {}

    SymScalar Next(const TrigFamilyPlane& p)
    {
        SymScalar sum(0);
        const int terms = 1 + Below(3);
        for (int term = 0; term < terms; ++term)
            sum = sum + Term(p);
        return sum.Node()->Perform();
    }

private:
    int Below(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }

    // An integer from -n to n.
    int Within(int n) { return Below(2 * n + 1) - n; }

    SymScalar Term(const TrigFamilyPlane& p)
    {
        int coefficient = Within(3);
        if (coefficient == 0)
            coefficient = 1;
        SymScalar product(coefficient);
        const int factors = 1 + Below(2);
        for (int factor = 0; factor < factors; ++factor)
            product = product * Factor(p);
        return product;
    }

    SymScalar Factor(const TrigFamilyPlane& p)
    {
        const int kind = Below(6);
        const SymScalar argument = Argument(p);
        switch (kind)
        {
        case 0:
        case 1:
            return PowerOf(sin(argument), 1 + Below(3));
        case 2:
        case 3:
            return PowerOf(cos(argument), 1 + Below(3));
        case 4:
            return sqrt(PowerOf(argument, 2) + SymScalar(1));
        default:
            return exp(argument);
        }
    }

    SymScalar Argument(const TrigFamilyPlane& p)
    {
        int a = Within(3);
        const int b = Within(3);
        if (a == 0 && b == 0)
            a = 1;
        return p.Linear(a, b, Within(2));
    }

    std::mt19937 engine;
};
