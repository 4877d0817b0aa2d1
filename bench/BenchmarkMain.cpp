// The main function of every benchmark program: initialises the libraries as
// the program does at start-up, then runs the benchmarks.

#include "geometry/GeometryLibrary.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    InitializeGeometryLibrary();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
