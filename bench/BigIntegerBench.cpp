#include "algebra/numbers/BigInteger.h"

#include <benchmark/benchmark.h>
#include <random>

namespace
{
// A value of exactly the given number of limbs with pseudo-random contents.
BigInteger RandomValue(int limbs, unsigned seed)
{
    std::mt19937 random(seed);
    BigInteger value;
    for (int i = 0; i < limbs; ++i)
    {
        value.MultiplySmall(256);
        value.MultiplySmall(256);
        const auto limb = uint16_t(random());
        value.Add(BigInteger(i == 0 && limb == 0 ? uint16_t(1) : limb, false));
    }
    return value;
}

void Multiplication(benchmark::State& state)
{
    const int limbs = int(state.range(0));
    const BigInteger a = RandomValue(limbs, 1);
    const BigInteger b = RandomValue(limbs, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}

// A dividend of 2n limbs by a divisor of n limbs.
void Division(benchmark::State& state)
{
    const int limbs = int(state.range(0));
    const BigInteger dividend = RandomValue(2 * limbs, 3);
    const BigInteger divisor = RandomValue(limbs, 4);
    BigInteger quotient;
    BigInteger remainder;
    for (auto _ : state)
    {
        dividend.DivMod(divisor, quotient, remainder);
        benchmark::DoNotOptimize(quotient);
        benchmark::DoNotOptimize(remainder);
    }
}
} // namespace

BENCHMARK(Multiplication)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Division)->Arg(10)->Arg(100)->Arg(1000);
