#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/numbers/BigInteger.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "geometry/values/SymVector.h"
#include "mathlayout/Apply.h"
#include "mathlayout/layout/MUIObject.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/tests/DocumentTextSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
SymExpression Typed(const wchar_t* text, bool performed = false)
{
    AlgebraParser parser(true);
    return parser.Parse(text, performed);
}

SymExpression Scalar(const SymScalar& scalar)
{
    return SymExpression(scalar);
}

SymScalar BigNumber(const wchar_t* digits)
{
    return SymScalar(new RVInteger(BigInteger::FromDecimal(digits)));
}

// t[1] := x^2 + 1, used twice: t[1]*t[1] + t[1]*y.
SymExpression IntermediateVariableUsedTwice()
{
    const SymScalar x(std::wstring(L"x"), ZRReal(2.0));
    const SymScalar y(std::wstring(L"y"), ZRReal(3.0));
    const SymScalar t(new RVIntermediateVariable(L"t[1]", pow(x, SymScalar(2)) + SymScalar(1)));
    return Scalar(t * t + t * y);
}

struct RoundTripCase
{
    const char* what;
    std::function<SymExpression()> value;
};

class MathMLRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

// Equal in the engine's normal form: the content markup writes a quotient
// where the value holds a negative power, and a product of a number and a
// power where it holds a rational, so the trees may differ while the values
// are the same.
::testing::AssertionResult CanonicallyEqual(const SymScalar& read, const SymScalar& written)
{
    if (AreCanonicallyEqual(read.Normalized(), written.Normalized()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "read " << std::string(read.AsString(15).begin(), read.AsString(15).end());
}

// The same trees: equal in the canonical order without any rewriting.
void ExpectCanonicallyEqual(const SymExpression& read, const SymExpression& written, const std::string& what)
{
    ASSERT_FALSE(read.IsEmpty()) << what;
    ASSERT_EQ(read.Object()->TypeCode(), written.Object()->TypeCode()) << what;
    const std::vector<SymScalar> readComponents = Components(read);
    const std::vector<SymScalar> writtenComponents = Components(written);
    ASSERT_EQ(readComponents.size(), writtenComponents.size()) << what;
    for (size_t i = 0; i < readComponents.size(); ++i)
        EXPECT_TRUE(AreCanonicallyEqual(readComponents[i], writtenComponents[i]))
            << what << ": read " << Narrow(readComponents[i].AsString(15)) << ", written "
            << Narrow(writtenComponents[i].AsString(15));
}

// Writes the value in the engine's canonical form (as every result is) as
// content markup and reads it back in canonical form.
void ExpectCanonicalRoundTrip(const SymExpression& value, const std::string& what)
{
    const SymExpression written = value.Object()->PerformedExpression();
    const std::wstring markup = written.Object()->ToMathML(false, true, LayoutOptions{});
    SymExpression read;
    ASSERT_TRUE(MathMLToSymExpression(read, ThroughCDataSection(markup), MathMLReading::Canonical)) << what;
    ExpectCanonicallyEqual(read, written, what);
}

void ExpectSameValue(const SymExpression& read, const SymExpression& written, const char* what)
{
    ASSERT_FALSE(read.IsEmpty()) << what;
    ASSERT_EQ(read.Object()->TypeCode(), written.Object()->TypeCode()) << what;
    if (written.Object()->TypeCode() == ScalarExpressionKind)
        EXPECT_TRUE(CanonicallyEqual(read.Object()->ToScalar(), written.Object()->ToScalar())) << what;
    else
    {
        const auto* readVector = dynamic_cast<const SymVector*>(read.Object());
        const auto* writtenVector = dynamic_cast<const SymVector*>(written.Object());
        ASSERT_TRUE(readVector && writtenVector) << what;
        EXPECT_TRUE(CanonicallyEqual(readVector->X(), writtenVector->X())) << what;
        EXPECT_TRUE(CanonicallyEqual(readVector->Y(), writtenVector->Y())) << what;
    }
}

TEST_P(MathMLRoundTrip, ContentReadsBackCanonicallyEqual)
{
    const SymExpression written = GetParam().value();
    ASSERT_FALSE(written.IsEmpty());
    const std::wstring markup = written.Object()->ToMathML(false, true, LayoutOptions{});
    SymExpression read;
    ASSERT_TRUE(MathMLToSymExpression(read, ThroughCDataSection(markup), false)) << GetParam().what;
    ExpectSameValue(read, written, GetParam().what);
}

// Not merely an equal value but that very form: x^2*(1/3) is written as a
// quotient, and the quotient read must be carried out again.
TEST_P(MathMLRoundTrip, CanonicalFormReadsBackAsThatForm)
{
    ExpectCanonicalRoundTrip(GetParam().value(), GetParam().what);
}

TEST_P(MathMLRoundTrip, LayoutReadsBackWithTheSameLinearText)
{
    const SymExpression written = GetParam().value();
    const RefCountPtr layout = written.Object()->BuildLayout(LayoutOptions{});
    ASSERT_TRUE(layout);
    RefCountPtr read;
    ASSERT_TRUE(MathMLToMUIObject(read, ThroughCDataSection(L"<math>" + MathMLOf(layout) + L"</math>")))
        << GetParam().what;
    EXPECT_EQ(LinearTextOf(read), LinearTextOf(layout)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MathMLRoundTrip,
    ::testing::Values(
        RoundTripCase{"integer beyond 2^64", [] { return Scalar(BigNumber(L"-340282366920938463463374607431768211457")); }},
        RoundTripCase{"integer of 47,713 digits", [] { return Typed(L"3^100000"); }},
        RoundTripCase{"rational with large terms",
                      []
                      {
                          return Scalar(SymScalar(new RVRational(BigInteger::FromDecimal(L"-98765432109876543210987"),
                                                                 BigInteger::FromDecimal(L"12345678901234567890123"))));
                      }},
        RoundTripCase{"pi", [] { return Scalar(SymScalar::Pi()); }},
        RoundTripCase{"real", [] { return Typed(L"2.5*x"); }},
        RoundTripCase{"subscripted variables", [] { return Typed(L"x[1] + y[max]^2"); }},
        RoundTripCase{"functions", [] { return Typed(L"sin(x)*f(y) + exp(abs(x))"); }},
        RoundTripCase{"derivative of a function", [] { return Typed(L"f'(x)"); }},
        RoundTripCase{"sums, products, powers", [] { return Typed(L"x^3*y + 2*x - 5/7 + (x + 1)^(-2)"); }},
        RoundTripCase{"roots", [] { return Typed(L"sqrt(x) + x^(1/3)"); }},
        RoundTripCase{"intermediate variable used twice", [] { return IntermediateVariableUsedTwice(); }},
        RoundTripCase{"equation", [] { return Typed(L"x^2 = y + 1"); }},
        RoundTripCase{"inequality and logic", [] { return Typed(L"x < 1 and not(y >= 2)"); }},
        RoundTripCase{"pending calculus",
                      [] { return Typed(L"integrate(x^2, x, 0, 1) + sum(k^2, k = 1, n) + integrate(cos(x), x)"); }},
        RoundTripCase{"vector", [] { return Typed(L"(1/2, x^2)"); }},
        RoundTripCase{"quotient by a number", [] { return Typed(L"x^2/3"); }},
        RoundTripCase{"quotient of sums", [] { return Typed(L"(x+1)/(x-1)"); }},
        RoundTripCase{"piecewise", [] { return Typed(L"piecewise({x^2/3, x < 0}, {(x+1)/2, otherwise})"); }},
        RoundTripCase{"derivative carried out", [] { return Typed(L"diff(x^3/3 + sin(x)/2, x)", true); }},
        RoundTripCase{"derivative of a function over a quotient", [] { return Typed(L"f'(x^2/3)/2"); }},
        RoundTripCase{"point",
                      []
                      {
                          return SymExpression(SymExpressionObject::CreateKind(
                              PointExpressionKind, SymScalar(3), SymScalar(std::wstring(L"y"), ZRReal(1.0))));
                      }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The results the simplifier's tests record: the expressions of the
// simplification, trigonometric and rewriting tests in the forms the engine
// gives them.
struct RecordedResult
{
    const char* name;
    const char* stage;
    const wchar_t* text;
};

const RecordedResult Recorded[] = {
#include "algebra/tests/data/SimplifierBaseline.inc"
};

std::vector<std::wstring> RecordedTexts()
{
    std::set<std::wstring> seen;
    std::vector<std::wstring> texts;
    for (const RecordedResult& result : Recorded)
        if (seen.insert(result.text).second)
            texts.emplace_back(result.text);
    return texts;
}

class EngineExpressionRoundTrip : public ::testing::TestWithParam<std::wstring>
{
};

TEST_P(EngineExpressionRoundTrip, ContentReadsBackAsTheCanonicalForm)
{
    const SymExpression value = AlgebraParser(true).Parse(GetParam(), false);
    ASSERT_FALSE(value.IsEmpty()) << Narrow(GetParam());
    ExpectCanonicalRoundTrip(value, Narrow(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(SimplifierResults, EngineExpressionRoundTrip, ::testing::ValuesIn(RecordedTexts()),
                         [](const auto& info) { return "Expression" + std::to_string(info.index); });
} // namespace
