// The document's side of results: names and size limits from its result
// manager, background results arriving as events, the result store, renaming
// engine objects; and a measured distance evaluated end to end.

#include "algebra/nodes/RVVariable.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqPoint.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/ResultDisplayDefaults.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqResultChangedEvent.h"
#include "document/results/tqSymbolicResult.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/values/SymPoint.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/memconf.h>

namespace
{
// A memory configuration in place of the program's while a test changes
// the shared result weight, which is saved there.
class MemoryConfigScope
{
public:
    MemoryConfigScope() : previous(wxConfigBase::Set(new wxMemoryConfig())) { tqDoc::ForgetDocDefaults(); }
    ~MemoryConfigScope()
    {
        delete wxConfigBase::Set(previous);
        tqDoc::ForgetDocDefaults();
    }
    MemoryConfigScope(const MemoryConfigScope&) = delete;
    MemoryConfigScope& operator=(const MemoryConfigScope&) = delete;

private:
    wxConfigBase* previous;
};

RefCountPtr AddPoint(EngineFacade& facade, int x, int y)
{
    RefCountPtr point;
    facade.CreatePoint(point, SymVector(SymScalar(x), SymScalar(y)), true);
    return point;
}

struct LevelCase
{
    const char* what;
    int level;
    int32_t limit;
};

class ResultManagerSizeLimit : public testing::TestWithParam<LevelCase>
{
};

TEST_P(ResultManagerSizeLimit, FollowsTheResultWeight)
{
    MemoryConfigScope config;
    TestDocument document;
    document->SetMaxDiagramResultWeight(GetParam().level);
    EXPECT_EQ(document->GetResultManager()->GetSizeLimit(), GetParam().limit);
    document->SetMaxDiagramResultWeight(4);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultManagerSizeLimit,
                         testing::Values(LevelCase{"level 4", 4, 128},
                                         LevelCase{"unlimited", 6, std::numeric_limits<int32_t>::max()},
                                         LevelCase{"above the levels", 9,
                                                   std::numeric_limits<int32_t>::max()},
                                         LevelCase{"below the levels", -1, 0}, LevelCase{"level 1", 1, 16}));

TEST(ResultManager, WithoutADocumentHasNoNamesAndNoLimit)
{
    tqDoc::ResultManager manager(nullptr);
    EXPECT_TRUE(manager.GenerateName(ZRName::FromText(L"d"), false).Text().empty());
    EXPECT_FALSE(manager.ClaimName(ZRName::FromText(L"d")));
    EXPECT_EQ(manager.GetSizeLimit(), std::numeric_limits<int32_t>::max());
}

TEST(ResultManager, NamesResultsInTheEnginesNameSpaces)
{
    TestDocument document;
    const std::shared_ptr<tqDoc::ResultManager> manager = document->GetResultManager();
    const ZRName fresh = manager->GenerateName(ZRName(), false);
    EXPECT_FALSE(fresh.Text().empty());
    EXPECT_EQ(manager->GenerateName(ZRName::FromText(L"area"), false).Text(), L"area");
    const ZRName variant = manager->GenerateName(ZRName::FromText(L"area"), false);
    EXPECT_NE(variant.Text(), L"area") << "a taken name gets the next free one";
    EXPECT_FALSE(manager->ClaimName(ZRName::FromText(L"area")));
    EXPECT_TRUE(manager->ClaimName(ZRName::FromText(L"perimeter")));
    manager->ReleaseName(ZRName::FromText(L"area"));
    EXPECT_TRUE(manager->ClaimName(ZRName::FromText(L"area")));
}

TEST(ResultManager, ADestroyedResultFreesItsName)
{
    TestDocument document;
    tqResultDisplayOptions options;
    options.SetRequestedName(ZRName::FromText(L"r"));
    {
        const tqSymbolicResult first(document->GetResultManager(), document->GetBackgroundHandler(), options);
        EXPECT_EQ(first.GetName().Text(), L"r");
        const tqSymbolicResult second(document->GetResultManager(), document->GetBackgroundHandler(),
                                      options);
        EXPECT_NE(second.GetName().Text(), L"r");
    }
    const tqSymbolicResult again(document->GetResultManager(), document->GetBackgroundHandler(), options);
    EXPECT_EQ(again.GetName().Text(), L"r");
}

// A measure kept after its document closed (by a list, a window, a
// clipboard) answers without a document and gives its result's name back to
// nobody when it goes: the freed document is not touched.
TEST(ResultManager, AMeasureOutlivingItsDocumentLeavesTheDocumentAlone)
{
    tqItemPtr measure;
    std::shared_ptr<tqDoc::ResultManager> manager;
    {
        TestDocument document;
        const tqItemPtr a = document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
        const tqItemPtr b = document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0)).lock();
        ASSERT_TRUE(a && b);
        measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        ASSERT_TRUE(measure);
        manager = document->GetResultManager();
        EXPECT_EQ(manager->GetDocument(), document.Get());
    }
    EXPECT_EQ(manager->GetDocument(), nullptr);
    auto* result = dynamic_cast<tqItemSymbolicResult*>(measure.get());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->GetResultName().empty());
    EXPECT_EQ(result->SymbolicResult().GetSizeLimit(), std::numeric_limits<int32_t>::max());
    // Renaming asks the manager, which has no names to give any more.
    EXPECT_FALSE(result->SetResultName("s"));
    EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
    measure.reset();
    EXPECT_EQ(manager.use_count(), 1);
}

TEST(DocumentResults, CompleteResultsArriveInTheStoreOthersDoNot)
{
    TestDocument document(true);
    const std::shared_ptr<tqDoc::BackgroundEvaluateHandler> handler = document->GetBackgroundHandler();
    const tqValueRecord record = tqValueRecord::FromValue(tqValueObjectPtr(Parsed(L"x+1"), 0));
    handler->OnResult(5, ResultComplete, record);
    handler->OnResult(6, ResultPartial, record);
    EXPECT_EQ(document->GetResult(5).state, ResultStopped) << "nothing before the events are processed";
    document->ProcessPendingEvents();
    const tqResult stored = document->GetResult(5);
    EXPECT_EQ(stored.state, ResultComplete);
    EXPECT_EQ(stored.index, 5);
    EXPECT_EQ(Printed(stored.value.GetExpression(0)), "(x+1)");
    EXPECT_EQ(document->GetResult(6).state, ResultStopped);
    EXPECT_TRUE(document->GetSelectionList()->IsStale());
}

TEST(DocumentResults, AResultAfterTheDocumentWentQueuesNothing)
{
    std::shared_ptr<tqDoc::BackgroundEvaluateHandler> handler;
    {
        TestDocument document;
        handler = document->GetBackgroundHandler();
    }
    EXPECT_EQ(handler->GetDocument(), nullptr);
    handler->OnResult(5, ResultComplete, tqValueRecord::FromValue(tqValueObjectPtr(Parsed(L"x"), 0)));
}

TEST(DocumentResults, RenamingToANameInUseNeedsForce)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    const RefCountPtr first = AddPoint(facade, 0, 0);
    const RefCountPtr second = AddPoint(facade, 1, 0);
    const wxString firstName = as_gobject(first)->name().Text();
    EXPECT_FALSE(document->RenameObject(second, firstName, false));
    EXPECT_TRUE(document->RenameObject(second, "Q", false));
    EXPECT_EQ(as_gobject(second)->name().Text(), L"Q");
    EXPECT_FALSE(document->RenameObject(first, "Q", false));
    EXPECT_TRUE(document->RenameObject(first, "Q", true));
    EXPECT_EQ(as_gobject(first)->name().Text(), L"Q");
}

// The value simplified on a worker: the result's event reaches the document
// when its pending events are processed, and the complete result is stored
// under its index with a generated name.
tqResult EvaluatedAndStored(TestDocument& document, const SymScalar& value)
{
    tqSymbolicResult result(document->GetResultManager(), document->GetBackgroundHandler(),
                            tqResultDisplayOptions());
    EXPECT_FALSE(result.GetName().Text().empty());
    result.StartEvaluation(tqValueObjectPtr(SymExpression(value), 0));
    const int32_t index = result.GetResult(false).index;
    EXPECT_GE(index, 0);
    EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);
    wxTheApp->ProcessPendingEvents();
    const tqResult stored = document->GetResult(index);
    EXPECT_EQ(stored.index, index);
    return stored;
}

// The stored result is the distance d = 5, and its degree form came with
// the record (the document shows degrees).
void ExpectStoredDistance(const tqResult& stored)
{
    ASSERT_EQ(stored.state, ResultComplete);
    const SymExpression simplified = stored.value.GetExpression(0);
    EXPECT_NEAR(ScalarIn(simplified).Value().Value(), 5, 1e-12) << Printed(simplified);
    EXPECT_NE(Printed(simplified).find('d'), std::string::npos) << Printed(simplified);
    SymExpression form0, form1;
    stored.value.GetBoth(form0, form1);
    EXPECT_FALSE(form1.IsEmpty()) << "the degree form came with the record";
}

// A document with a view in degree mode over the real engine facade, with
// one point at the origin.
class DocumentResultsInDegrees : public testing::Test
{
protected:
    // The "Math" defaults in degrees while the test runs.
    struct DegreeMode
    {
        DegreeMode()
        {
            InitCategoryDefaults();
            SetCurrentAngleMode(1);
        }
        ~DegreeMode() { SetCurrentAngleMode(0); }
    };

    DefaultTableScope table;
    DegreeMode mode;
    TestDocument document{true};
    EngineFacade& facade = *document->GetEngine();
    const RefCountPtr first = AddPoint(facade, 0, 0);
};

// Two points a distance d apart: the distance between their exact
// positions is simplified on a worker, comes back as an event and is stored
// under its index, with its degree form when the document shows degrees.
TEST_F(DocumentResultsInDegrees, MeasuredDistanceIsEvaluatedAndStored)
{
    RefCountPtr second;
    facade.CreatePointByCommand(second, SymScalar(L"d", ZRReal(5)), SymScalar(0), true);
    ASSERT_TRUE(second);
    const SymScalar distance = SymPoint_Distance(static_cast<SymGPoint*>(as_gobject(first))->GetPoint(),
                                                 static_cast<SymGPoint*>(as_gobject(second))->GetPoint());
    ExpectStoredDistance(EvaluatedAndStored(document, distance));
}

// The same with the second point free and a distance constraint d between
// the two: the document's batch solves the figure, and the facade measures
// the distance of the solved figure. The variable d is locked, so that it
// gives the constraint its length instead of taking the drawn one.
TEST_F(DocumentResultsInDegrees, DistanceFixedByAConstraintIsEvaluatedAndStored)
{
    const RefCountPtr second = AddPoint(facade, 3, 1);
    const SymScalar d(L"d", ZRReal(5));
    static_cast<RVVariable*>(d.Node())->SetFixed(true);
    {
        tqDocUpdateBatch batch(document.Get());
        bool added = false;
        ASSERT_TRUE(facade.AddDistanceConstraint(first, second, d, added));
        ASSERT_TRUE(added);
    }
    EXPECT_EQ(document.Updates(), 1) << "one solve and view update for the batch";
    EXPECT_NEAR(facade.MeasureDistanceNumeric(first, second).Value(), 5, 1e-9);
    ExpectStoredDistance(EvaluatedAndStored(document, facade.MeasureDistance(first, second)));
}

// The first document reads the result settings of the configuration, on
// the GUI thread, before any of its results is built.
TEST(DocumentResults, TheFirstDocumentLoadsTheResultSettings)
{
    const tqResultDisplayOptions saved = tqResultDisplayOptions::GetDefaults();
    MemoryConfigScope config;
    wxConfigBase::Get()->Write("/Settings/Result.ShowName", false);
    ForgetResultDisplayDefaults();
    {
        TestDocument document;
        EXPECT_FALSE(tqResultDisplayOptions().Get(tqResultDisplayOptions::ShowName));
    }
    tqResultDisplayOptions::SetDefaults(saved);
    ForgetResultDisplayDefaults();
}
} // namespace
