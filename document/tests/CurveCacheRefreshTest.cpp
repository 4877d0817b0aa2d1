// A refresh of the document resamples a function graph only when something
// its curve is computed from changed: its definition, its domain, a
// variable it reads, the angle mode or the view's range. Changes elsewhere
// in the figure keep the sampled curve.

#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/SymScalarList.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqDrawServices.h"
#include "document/items/tqFunction.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class CurveCacheRefresh : public EditOperations
{
public:
    CurveCacheRefresh() : x(std::wstring(L"X"), ZRReal(0))
    {
        // The angle mode lives in the category defaults.
        InitCategoryDefaults();
        function = document->AddFunction(x, ScalarIn(Parsed(L"X+a")), x, 0, ZRReal(0), ZRReal(0)).lock();
        if (function)
            document->AddFunctionEquationConstraint(function, tqValueObjectPtr(Parsed(L"x+a"), 0), 0);
        tqSharedViewValues::SetDefaultDomain(ZRReal(-5), ZRReal(5));
        Refresh();
    }
    ~CurveCacheRefresh() override
    {
        SetCurrentAngleMode(0);
        tqSharedViewValues::SetDefaultDomain(ZRReal(0), ZRReal(0));
    }

    using EditOperations::Point;
    using EditOperations::Segment;
    tqDoc& Doc() { return *document.Get(); }

    // The refresh that closes an update batch.
    void Refresh() { tqDocUpdateBatch batch(document.Get()); }

    // The variable a of the function's definition.
    RVVariable* VariableA() const
    {
        SymScalar y;
        if (!function || !function->GetYExpression(y))
            return nullptr;
        SymScalarList variables;
        y.CollectVariablesDeep(variables, 0);
        SymScalarListIterator walk(variables);
        for (SymScalar* variable = walk.FirstScalar(); variable != nullptr; variable = walk.NextScalar())
            if (auto* named = dynamic_cast<RVVariable*>(variable->Node()); named && named->GetName().Text() == L"a")
                return named;
        return nullptr;
    }

    SymScalar x;
    std::shared_ptr<tqFunction> function;
};

struct RefreshCase
{
    const char* what;
    void (*change)(CurveCacheRefresh&);
    bool resamples;
};

class CurveCacheRefreshCases : public CurveCacheRefresh, public testing::WithParamInterface<RefreshCase>
{
};

TEST_P(CurveCacheRefreshCases, OnlyAChangeOfTheCurvesInputsResamples)
{
    ASSERT_TRUE(function);
    ASSERT_NE(VariableA(), nullptr);
    // A sampled curve the painter stored.
    function->SetCachedPolyline(tqCachedPolyline(1));
    GetParam().change(*this);
    EXPECT_EQ(function->IsCacheValid(), !GetParam().resamples) << GetParam().what;
    // Whatever was resampled is kept by the next refresh without changes.
    function->SetCachedPolyline(tqCachedPolyline(1));
    Refresh();
    document->RefreshAfterVariableChange();
    EXPECT_TRUE(function->IsCacheValid()) << GetParam().what;
}

const RefreshCase refreshCases[] = {
    {"a refresh without changes", [](CurveCacheRefresh& f) { f.Refresh(); }, false},
    {"a variable change elsewhere", [](CurveCacheRefresh& f) { f.Doc().RefreshAfterVariableChange(); }, false},
    {"a new point", [](CurveCacheRefresh& f) { f.Point(1, 2); }, false},
    {"a new segment between new points",
     [](CurveCacheRefresh& f) { f.Segment(f.Point(1, 2), f.Point(3, 4)); }, false},
    {"the definition",
     [](CurveCacheRefresh& f)
     { f.Doc().EditFunction(f.function, f.x, ScalarIn(Parsed(L"X^2+a")), "0", "0", false); },
     true},
    {"the domain",
     [](CurveCacheRefresh& f) { f.Doc().EditFunction(f.function, f.x, ScalarIn(Parsed(L"X+a")), "-2", "3", false); },
     true},
    {"a variable the definition reads",
     [](CurveCacheRefresh& f)
     {
         f.VariableA()->SetNumericValue(ZRReal(7));
         f.Doc().RefreshAfterVariableChange();
     },
     true},
    {"the angle mode",
     [](CurveCacheRefresh& f)
     {
         SetCurrentAngleMode(1);
         f.Doc().RefreshAfterVariableChange();
     },
     true},
    {"the view's range",
     [](CurveCacheRefresh& f)
     {
         tqSharedViewValues::SetDefaultDomain(ZRReal(-8), ZRReal(2));
         f.Refresh();
     },
     true},
    {"an explicit invalidation", [](CurveCacheRefresh& f) { f.Doc().InvalidateCurveCaches(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, CurveCacheRefreshCases, testing::ValuesIn(refreshCases));
} // namespace
