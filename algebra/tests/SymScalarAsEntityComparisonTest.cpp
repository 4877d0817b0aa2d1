#include "algebra/scalar/SymScalarAsEntityComparison.h"

#include "algebra/base/ZRList.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
SymScalar X()
{
    return SymScalar(L"x", ZRReal(1));
}

SymScalar Y()
{
    return SymScalar(L"y", ZRReal(2));
}

struct ElementCase
{
    const char* what;
    std::function<SymScalar()> first;
    std::function<SymScalar()> second;
    std::function<std::unique_ptr<SymScalarComparison>()> comparison;
    int answer;
};

std::function<std::unique_ptr<SymScalarComparison>()> Canonical()
{
    return [] { return std::make_unique<CanonicalComparison>(); };
}

std::function<std::unique_ptr<SymScalarComparison>()> ReverseCanonical()
{
    return [] { return std::make_unique<ReverseCanonicalComparison>(); };
}

std::function<std::unique_ptr<SymScalarComparison>()> CollectingX()
{
    return [] { return std::make_unique<CollectComparison>(X()); };
}

class SymScalarAsEntityComparisonCases : public ::testing::TestWithParam<ElementCase>
{
};
} // namespace

// Two list elements (heap scalars) answer as the held comparison answers for
// their expressions.
TEST_P(SymScalarAsEntityComparisonCases, AnswersAsTheHeldComparison)
{
    const ElementCase& c = GetParam();
    SymScalar first = c.first();
    SymScalar second = c.second();
    const std::unique_ptr<SymScalarComparison> held = c.comparison();
    const SymScalarAsEntityComparison comparison(*held);
    EXPECT_EQ(comparison.Compare(&first, &second), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymScalarAsEntityComparisonCases,
    ::testing::Values(ElementCase{"equal expressions on different nodes", [] { return X() + SymScalar(1); },
                                  [] { return X() + SymScalar(1); }, Canonical(), 0},
                      ElementCase{"smaller integer first", [] { return SymScalar(1); },
                                  [] { return SymScalar(2); }, Canonical(), 2},
                      ElementCase{"larger integer after", [] { return SymScalar(3); },
                                  [] { return SymScalar(2); }, Canonical(), 1},
                      ElementCase{"term before a product it leads", [] { return X(); },
                                  [] { return X() * Y(); }, Canonical(), 2},
                      ElementCase{"product after the term that leads it", [] { return X() * Y(); },
                                  [] { return X(); }, Canonical(), 1},
                      ElementCase{"reverse order of integers", [] { return SymScalar(1); },
                                  [] { return SymScalar(2); }, ReverseCanonical(), 1},
                      ElementCase{"terms free of x collect as equal", [] { return SymScalar(2); },
                                  [] { return Y(); }, CollectingX(), 0},
                      ElementCase{"constant before x when collecting", [] { return SymScalar(2); },
                                  [] { return X(); }, CollectingX(), 2}),
    DescribedCaseName());

// A list of heap scalars sorted by the list's own sort through the adapter.
TEST(SymScalarAsEntityComparison, OrdersAListOfScalarsForTheListSort)
{
    ZRList list;
    for (int n : {3, 1, 2})
        list.Append(new SymScalar(n));
    const CanonicalComparison canonical;
    list.Sort(SymScalarAsEntityComparison(canonical));
    std::wstring text;
    while (auto* element = static_cast<SymScalar*>(list.RemoveFirst()))
    {
        text += element->AsString(15);
        delete element;
    }
    EXPECT_EQ(text, L"123");
}
