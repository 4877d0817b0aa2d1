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

// 65521 (the largest prime of one limb) to the given power; 65535 is the largest
// exponent a power takes.
void LargePower(benchmark::State& state)
{
    const BigInteger base(65521);
    const auto exponent = uint16_t(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(base.Power(exponent));
}

void DecimalText(benchmark::State& state)
{
    const BigInteger value = RandomValue(int(state.range(0)), 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.ToDecimal());
}
} // namespace

BENCHMARK(Multiplication)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Division)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(LargePower)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(DecimalText)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
