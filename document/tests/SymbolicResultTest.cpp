#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqItemTwoSymbolicResults.h"
#include "document/results/tqSymbolicResult.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace
{
// A manager of names that knows which are taken and makes variants
// name[1], name[2] ... of a taken one, and fresh names r[1], r[2] ...
class TestManager : public tqSymbolicResult::Manager
{
public:
    ZRName GenerateName(const ZRName& requested, bool) override
    {
        const std::wstring base = requested.Text().empty() ? L"r" : requested.Text();
        std::wstring text = requested.Text();
        for (int n = 1; text.empty() || taken.count(text); ++n)
            text = base + L"[" + std::to_wstring(n) + L"]";
        taken.insert(text);
        return ZRName::FromText(text);
    }
    bool ClaimName(const ZRName& name) override { return taken.insert(name.Text()).second; }
    void ReleaseName(const ZRName& name) override { taken.erase(name.Text()); }
    int32_t GetSizeLimit() override { return sizeLimit; }

    std::set<std::wstring> taken;
    int32_t sizeLimit = 32;
};

tqResultDisplayOptions Requesting(const std::wstring& name)
{
    tqResultDisplayOptions options;
    options.SetRequestedName(ZRName::FromText(name));
    return options;
}

struct NamingCase
{
    const char* what;
    const wchar_t* requested;
    const wchar_t* given;
};

class SymbolicResultNaming : public testing::TestWithParam<NamingCase>
{
};

TEST_P(SymbolicResultNaming, TakesItsNameFromTheManager)
{
    auto manager = std::make_shared<TestManager>();
    manager->taken.insert(L"d");
    const tqSymbolicResult result(manager, nullptr, Requesting(GetParam().requested));
    EXPECT_EQ(result.GetName().Text(), GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolicResultNaming,
                         testing::Values(NamingCase{"nothing requested", L"", L"r[1]"},
                                         NamingCase{"a free name", L"e", L"e"},
                                         NamingCase{"a taken name", L"d", L"d[1]"}));

TEST(SymbolicResult, GivesItsNameBackWhenDestroyed)
{
    auto manager = std::make_shared<TestManager>();
    {
        const tqSymbolicResult result(manager, nullptr, Requesting(L"e"));
        EXPECT_EQ(manager->taken.count(L"e"), 1u);
    }
    EXPECT_EQ(manager->taken.count(L"e"), 0u);
    const tqSymbolicResult next(manager, nullptr, Requesting(L"e"));
    EXPECT_EQ(next.GetName().Text(), L"e");
}

TEST(SymbolicResult, RenamesOnlyToAFreeName)
{
    auto manager = std::make_shared<TestManager>();
    manager->taken.insert(L"d");
    tqSymbolicResult result(manager, nullptr, Requesting(L"e"));
    EXPECT_FALSE(result.SetName(ZRName::FromText(L"e"))) << "its own name is known already";
    EXPECT_FALSE(result.SetName(ZRName::FromText(L"d")));
    EXPECT_FALSE(result.SetName(ZRName()));
    EXPECT_EQ(result.GetName().Text(), L"e");
    EXPECT_TRUE(result.SetName(ZRName::FromText(L"f")));
    EXPECT_EQ(result.GetName().Text(), L"f");
    EXPECT_EQ(manager->taken, (std::set<std::wstring>{L"d", L"f"}));
}

TEST(SymbolicResult, WithoutAManagerHasNoNameAndNoLimit)
{
    tqSymbolicResult result(nullptr, nullptr, Requesting(L"e"));
    EXPECT_TRUE(result.GetName().Text().empty());
    EXPECT_FALSE(result.SetName(ZRName::FromText(L"f")));
    EXPECT_EQ(result.GetSizeLimit(), std::numeric_limits<int32_t>::max());
}

// Eight floating-point constants weigh 40.
tqValueObjectPtr ValueOfSize40()
{
    const tqValueObjectPtr value(Parsed(L"1.5+2.5+3.5+4.5+5.5+6.5+7.5+8.5"), 0);
    EXPECT_EQ(value.GetSize(), 40);
    return value;
}

struct LimitCase
{
    const char* what;
    int32_t limit;
    bool checkSize;
    bool tooBig;
};

class SymbolicResultSize : public testing::TestWithParam<LimitCase>
{
};

TEST_P(SymbolicResultSize, IsTooBigOnlyWhenCheckedAboveTheLimit)
{
    auto manager = std::make_shared<TestManager>();
    manager->sizeLimit = GetParam().limit;
    tqSymbolicResult result(manager, nullptr, tqResultDisplayOptions());
    result.SetCompleteResult(ValueOfSize40());
    EXPECT_EQ(result.GetDisplayOptions(GetParam().checkSize).Get(tqResultDisplayOptions::TooBig),
              GetParam().tooBig);
    EXPECT_EQ(result.GetResult(GetParam().checkSize).displayOptions.Get(tqResultDisplayOptions::TooBig),
              GetParam().tooBig);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolicResultSize,
                         testing::Values(LimitCase{"above the limit", 32, true, true},
                                         LimitCase{"not checked", 32, false, false},
                                         LimitCase{"at the limit", 40, true, false},
                                         LimitCase{"unlimited", std::numeric_limits<int32_t>::max(), true, false}));

TEST(SymbolicResult, ResultCarriesNameOptionsAndAngleFlag)
{
    auto manager = std::make_shared<TestManager>();
    tqSymbolicResult result(manager, nullptr, Requesting(L"alpha"));
    result.Evaluation().SetAngleFlag(true);
    result.SetCompleteResult(tqValueObjectPtr(SymExpression(SymScalar(L"x", ZRReal(1))), 0));
    const tqResult shown = result.GetResult(true);
    EXPECT_EQ(shown.state, ResultComplete);
    EXPECT_EQ(shown.name.Text(), L"alpha");
    EXPECT_EQ(shown.displayOptions.GetRequestedName().Text(), L"alpha");
    EXPECT_TRUE(shown.value.GetAngleFlag());
}

// The evaluation runs through the document's handler to a complete result.
TEST(SymbolicResult, StartsTheEvaluationWithTheOptions)
{
    auto handler = std::make_shared<RecordingHandler>();
    tqResultDisplayOptions options;
    options.Set(tqResultDisplayOptions::SubstituteIntermediate, true);
    tqSymbolicResult result(nullptr, handler, options);
    result.StartEvaluation(tqValueObjectPtr(Parsed(L"(a+b)^2-(a-b)^2"), 0));
    const int32_t index = result.GetResult(false).index;
    ASSERT_TRUE(handler->WaitFor(index));
    ASSERT_TRUE(WaitForIdleWorkers());
    EXPECT_EQ(result.GetResult(false).state, ResultComplete);
    EXPECT_EQ(Printed(result.GetResult(false).value.GetExpression(0)), "(b*a*4)");
}

class TwoResults : public tqItemTwoSymbolicResults
{
public:
    using tqItemTwoSymbolicResults::tqItemTwoSymbolicResults;
    tqResult GetResult() override { return First().GetResult(false); }
};

TEST(ItemTwoSymbolicResults, NamesEachResult)
{
    auto manager = std::make_shared<TestManager>();
    TwoResults item(manager, nullptr, Requesting(L"v"), Requesting(L"a"));
    EXPECT_TRUE(item.HasTwoResults());
    EXPECT_TRUE(item.SetResultName(1, "acc"));
    EXPECT_FALSE(item.SetResultName(0, "acc"));
    wxString first, second;
    item.GetResultNames(first, second);
    EXPECT_EQ(first, "v");
    EXPECT_EQ(second, "acc");
}

class OneResult : public tqItemSymbolicResult
{
public:
    using tqItemSymbolicResult::tqItemSymbolicResult;
    tqResult GetResult() override { return SymbolicResult().GetResult(false); }
};

TEST(ItemSymbolicResult, StartsWantingARestartAndRenamesByText)
{
    auto manager = std::make_shared<TestManager>();
    manager->taken.insert(L"q");
    OneResult item(manager, nullptr, Requesting(L"m"));
    EXPECT_TRUE(item.IsRestartRequested());
    EXPECT_FALSE(item.HasTwoResults());
    EXPECT_EQ(item.GetNumericValue(), ZRReal(0));
    EXPECT_EQ(item.GetResultName(), "m");
    EXPECT_FALSE(item.SetResultName("q"));
    EXPECT_TRUE(item.SetResultName("n"));
    EXPECT_EQ(item.GetResultName(), "n");
}
} // namespace
