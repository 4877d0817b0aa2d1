// Writes the seed corpus of the blob fuzz target into the folder given as the
// first argument: one file per value, each the blob the engine writes for a
// parsed text or a value built directly (intermediate variables, shared
// subgraphs, assumptions, points), so the fuzzer starts from every node kind.

#include "algebra/base/ZRFile.h"
#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/parser/AlgebraParser.h"
#include "geometry/GeometryLibrary.h"
#include "geometry/values/SymPoint.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
const wchar_t* const texts[] = {
    L"5",
    L"-123456789012345678901234567890",
    L"2/3",
    L"1.5e-7",
    L"pi",
    L"x+y*2",
    L"x^2-3*x+1",
    L"sqrt(x)+x^(1/3)",
    L"sin(x)+cos(2*x)-tan(x)/x",
    L"exp(-x^2)*ln(x)",
    L"abs(x)+signum(x)",
    L"arcsin(x)+arccos(x)+arctan(x)",
    L"sinh(x)*cosh(x)-tanh(x)",
    L"arcsinh(x)+arccosh(x)+arctanh(x)",
    L"x=3",
    L"x<2",
    L"x<=y",
    L"{1,2,x}",
    L"(1,2)",
    L"(x,y+1)",
    L"f(x)=x^2+1",
    L"g(2)+g(x)",
    L"h'(x)",
    L"diff(x^3*sin(x),x)",
    L"integrate(x^2,x)",
    L"integrate(sin(x),x,0,pi)",
    L"sum(k^2,k,1,n)",
    L"solve(x^2=2,x)",
    L"x>0 and y<1 or not(x<y)",
    L"piecewise(x<0,-x,x)",
    L"expand((x+1)^3)",
    L"simplify(x/x)",
    L"gcd(x^2-1,x+1)",
    L"implicitize({cos(t),sin(t)},t)",
    L"1/0",
};

// Values the parser does not make.
std::vector<SymExpression> BuiltValues()
{
    const SymScalar x(L"x", ZRReal(0.5));
    const SymScalar shared = sin(x) * x;
    const SymScalar definition(new RVIntermediateVariable(L"v1", x * x + SymScalar(1)));
    SymScalarList assumptions;
    assumptions.AppendCopy(SymScalar(new RVAssumption(x, 1)));
    return {
        SymExpression(SymScalar(new SumRValue(shared, shared))),
        SymExpression(definition * definition + definition),
        SymExpression(SymScalar(new RVExpressionWithAssumptions(sqrt(x * x), assumptions))),
        SymExpression(SymScalar(new GCDRValue(x * x - SymScalar(1), x + SymScalar(1)))),
        SymExpression(SymScalar(new RVInfiniteNumber(-1)) + SymScalar(new RVIndeterminate())),
        SymExpression(SymPoint(x, shared)),
        SymExpression(),
    };
}

bool WriteSeed(const std::string& folder, size_t number, SymExpression value)
{
    const RefCountPtr blob = value.WriteBlob();
    const ZRBufObject* buffer = ZRBufObject::From(blob);
    const std::string path = folder + "/seed" + (number < 10 ? "0" : "") + std::to_string(number);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || !buffer)
        return false;
    const bool written = std::fwrite(buffer->Data(), 1, size_t(buffer->Length()), file) == size_t(buffer->Length());
    return std::fclose(file) == 0 && written;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    InitializeGeometryLibrary();
    std::vector<SymExpression> values;
    for (const wchar_t* text : texts)
        for (const bool perform : {false, true})
            values.push_back(AlgebraParser(true).Parse(text, perform));
    for (SymExpression& value : BuiltValues())
        values.push_back(value);
    for (size_t index = 0; index < values.size(); ++index)
        if (!WriteSeed(argv[1], index, values[index]))
            return 1;
    return 0;
}
