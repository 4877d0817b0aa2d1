// The document's refresh walks: what runs, in which order, after a solve and
// after a variable change; the symbolic pass over measures and expression
// items; typed label text and annotation content.

#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/tests/TextLeafLayouts.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocRecalcSuspension.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/core/tqDocVisitors.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>

namespace
{
using Log = std::vector<std::string>;

// An item that writes every refresh operation it is asked for into a log
// shared with the test, under its tag.
class RecordingItem : public TestItem
{
public:
    RecordingItem(std::string tag, Log& log, int resultKind = 0)
        : tag(std::move(tag)), log(log), resultKind(resultKind)
    {
    }

    int GetSymbolicResultKind() const override { return resultKind; }
    bool NeedsSymbolicUpdate() override { return needsUpdate; }
    bool UpdateSymbolicResult(EngineFacade&) override { return Record("measure"); }
    bool Compile(tqDoc&, EngineFacade&) override { return Record("compile"); }
    bool IsNumericExpression() const override { return numeric; }
    void UpdateFromEngine(EngineFacade&) override { Record("locus"); }
    void UpdateRealResult(EngineFacade&) override { Record("equation"); }
    bool OnVariableValueChanged() override
    {
        Record("variables");
        return changesWithVariables;
    }
    void InvalidateEnvelope() override { Record("envelope"); }
    void RenameResult(const wxString& oldName, const wxString& newName) override
    {
        Record("rename " + oldName.ToStdString() + " " + newName.ToStdString());
    }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override
    {
        selected = on;
        return true;
    }
    bool SetAnnotationContent(const RefCountPtr& content) override
    {
        if (!hasAnnotation)
            return false;
        this->content = content;
        return Record("annotation");
    }

    bool Record(const std::string& what)
    {
        log.push_back(tag + " " + what);
        return true;
    }

    std::string tag;
    Log& log;
    int resultKind;
    bool needsUpdate = true;
    bool numeric = false;
    bool changesWithVariables = false;
    bool hasAnnotation = false;
    bool selected = false;
    RefCountPtr content;
};

class RefreshWalks : public testing::Test
{
protected:
    std::shared_ptr<RecordingItem> Add(const std::string& tag, int resultKind = 0)
    {
        auto item = std::make_shared<RecordingItem>(tag, log, resultKind);
        document->AddItem(item);
        return item;
    }

    // A registered object that nothing can construct: the figure cannot be
    // solved.
    void MakeUnsolvable() { document->GetEngine()->Engine().add_object(new gobject()); }

    Log log;
    TestDocument document{true};
};

TEST_F(RefreshWalks, ASolveRefreshesLociEquationsNumericExpressionsThenResults)
{
    Add("M", tqItem::MeasurementResults);
    Add("E", tqItem::ExpressionResults)->numeric = true;
    Add("S", tqItem::ExpressionResults);
    document->RequestSymbolicRefresh();
    document->RefreshAfterUpdate();
    // The first solve hands the engine's variables over: the measures
    // re-check themselves once the figure is solved, not during the solve.
    EXPECT_EQ(log,
              (Log{"M variables", "E variables", "S variables", "M locus", "E locus", "S locus", "M equation",
                   "E equation", "S equation", "E compile", "M measure", "E compile", "S compile"}));
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
}

TEST_F(RefreshWalks, AMeasureChangedByTheSolvesVariablesIsUpdated)
{
    auto angle = Add("A", tqItem::MeasurementResults);
    angle->changesWithVariables = true;
    {
        tqDocUpdateBatch batch(document.Get());
    }
    EXPECT_EQ(log, (Log{"A variables", "A locus", "A equation", "A measure"}));
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
}

TEST_F(RefreshWalks, AnUnsolvableFigureRefreshesNothing)
{
    Add("M", tqItem::MeasurementResults);
    MakeUnsolvable();
    document->RequestSymbolicRefresh();
    document->RefreshAfterUpdate();
    EXPECT_TRUE(log.empty());
}

TEST_F(RefreshWalks, AnUnchangedPlanWithoutRequestLeavesTheResults)
{
    document->RefreshAfterUpdate();
    ASSERT_FALSE(document->GetEngine()->PlanChanged()) << "the plan was built by the first solve";
    Add("M", tqItem::MeasurementResults);
    document->RefreshAfterUpdate();
    EXPECT_EQ(log, (Log{"M locus", "M equation"}));
}

TEST_F(RefreshWalks, AVariableChangeRechecksMeasuresAndRefreshesTheirResults)
{
    document->RefreshAfterUpdate();
    ASSERT_FALSE(document->GetEngine()->PlanChanged());
    auto angle = Add("A", tqItem::MeasurementResults);
    angle->changesWithVariables = true;
    document->RefreshAfterVariableChange();
    EXPECT_EQ(log, (Log{"A equation", "A variables", "A locus", "A measure"}));
    EXPECT_FALSE(document->IsSymbolicRefreshPending());

    log.clear();
    angle->changesWithVariables = false;
    document->RefreshAfterVariableChange();
    EXPECT_EQ(log, (Log{"A equation", "A variables", "A locus"})) << "nothing changed: no symbolic update";
}

TEST_F(RefreshWalks, AVariableChangeInsideABatchWaitsForIt)
{
    Add("A", tqItem::MeasurementResults)->changesWithVariables = true;
    tqDocUpdateBatch batch(document.Get());
    document->RefreshAfterVariableChange();
    EXPECT_TRUE(log.empty());
}

TEST_F(RefreshWalks, InvalidatingExpressionsCompilesAllOrTheNumericOnes)
{
    Add("M", tqItem::MeasurementResults);
    Add("E", tqItem::ExpressionResults)->numeric = true;
    Add("S", tqItem::ExpressionResults);
    document->InvalidateExpressions();
    EXPECT_EQ(log, (Log{"E compile", "S compile"}));
    log.clear();
    document->InvalidateNumericExpressions();
    EXPECT_EQ(log, (Log{"E compile"}));
}

TEST_F(RefreshWalks, EnvelopesAreInvalidatedAllOrOnlyTheHiddenOnes)
{
    Add("shown");
    Add("hidden")->DisplayProperties().SetVisible(false);
    document->InvalidateEnvelopes();
    EXPECT_EQ(log, (Log{"shown envelope", "hidden envelope"}));
    log.clear();
    document->InvalidateHiddenEnvelopes();
    EXPECT_EQ(log, (Log{"hidden envelope"}));
}

TEST_F(RefreshWalks, PlotAndTableBoxesHearOfARenamedResult)
{
    Add("box");
    document->UpdatePlotAndTableResultNames("r1", "area");
    EXPECT_EQ(log, (Log{"box rename r1 area"}));
    log.clear();
    document->UpdatePlotAndTableResultNames("area", "area");
    EXPECT_TRUE(log.empty()) << "a result renamed to its own name changes no box";
}

// The symbolic pass: which items each mode updates and reports.
struct PassCase
{
    const char* what;
    bool restart;
    bool measureNeeds;
    bool expressionNeeds;
    bool found;
    Log calls;
};

class SymbolicPass : public testing::TestWithParam<PassCase>
{
};

TEST_P(SymbolicPass, UpdatesMeasuresBeforeExpressionsAndOnlyWhatNeedsIt)
{
    Log log;
    TestDocument document;
    // Added in this order, the expression comes first in priority order.
    auto expression = std::make_shared<RecordingItem>("E", log, tqItem::ExpressionResults);
    auto measure = std::make_shared<RecordingItem>("M", log, tqItem::MeasurementResults);
    auto plain = std::make_shared<RecordingItem>("P", log);
    for (const auto& item : {expression, measure, plain})
        document->AddItem(item);
    expression->needsUpdate = GetParam().expressionNeeds;
    measure->needsUpdate = GetParam().measureNeeds;
    EXPECT_EQ(document->UpdateSymbolicResults(GetParam().restart), GetParam().found);
    EXPECT_EQ(log, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolicPass,
    testing::Values(PassCase{"both", false, true, true, true, {"M measure", "E compile"}},
                    PassCase{"measure only", true, true, false, true, {"M measure"}},
                    PassCase{"expression only", false, false, true, true, {"E compile"}},
                    PassCase{"nothing outdated", true, false, false, false, {}}));

TEST(SymbolicPass, IsHeldOffWhileSuspendedOrBusy)
{
    Log log;
    TestDocument document;
    document->AddItem(std::make_shared<RecordingItem>("M", log, tqItem::MeasurementResults));
    {
        tqDocRecalcSuspension suspension(document.Get());
        EXPECT_FALSE(document->UpdateSymbolicResults(true));
        EXPECT_FALSE(document->HasOutdatedSymbolicResults());
    }
    document->SetBusy(true);
    EXPECT_FALSE(document->UpdateSymbolicResults(true));
    EXPECT_TRUE(document->HasOutdatedSymbolicResults()) << "busy does not hide outdated results";
    EXPECT_TRUE(log.empty());
}

TEST(SymbolicPass, ReportingStartsNothing)
{
    Log log;
    TestDocument document;
    auto measure = std::make_shared<RecordingItem>("M", log, tqItem::MeasurementResults);
    document->AddItem(measure);
    EXPECT_TRUE(document->HasOutdatedSymbolicResults());
    measure->needsUpdate = false;
    EXPECT_FALSE(document->HasOutdatedSymbolicResults());
    EXPECT_TRUE(log.empty());
}

TEST(SymbolicPass, OfTheSelectionVisitsOnlySelectedItems)
{
    Log log;
    TestDocument document;
    auto selected = std::make_shared<RecordingItem>("S", log, tqItem::MeasurementResults);
    auto other = std::make_shared<RecordingItem>("O", log, tqItem::MeasurementResults);
    document->AddItem(selected);
    document->AddItem(other);
    selected->SetSelected(true);
    document->SelectionChanged();
    EXPECT_TRUE(document->UpdateSymbolicResultsOfSelection(false));
    EXPECT_EQ(log, (Log{"S measure"}));
    EXPECT_TRUE(document->GetSelectionList()->IsStale());
}

TEST(SymbolicPass, OfOneItemTakesMeasuresAndExpressionsAlike)
{
    Log log;
    TestDocument document;
    auto expression = std::make_shared<RecordingItem>("E", log, tqItem::ExpressionResults);
    document->AddItem(expression);
    EXPECT_TRUE(document->UpdateSymbolicResultsOf(expression, false));
    EXPECT_EQ(log, (Log{"E compile"}));
    tqItemWeakPtr gone;
    {
        auto temporary = std::make_shared<RecordingItem>("T", log, tqItem::MeasurementResults);
        gone = temporary;
    }
    EXPECT_FALSE(document->UpdateSymbolicResultsOf(gone, true));
}

// A measure whose exact value is a fixed expression, evaluated in the
// background through the document like a real measure: it needs an update
// when a restart was requested or its evaluation stopped or was cut short.
class FixedMeasure : public TestItem, public tqItemSymbolicResult
{
public:
    FixedMeasure(tqDoc& document, const SymExpression& value)
        : tqItemSymbolicResult(document.GetResultManager(), document.GetBackgroundHandler(),
                               tqResultDisplayOptions()),
          value(value)
    {
    }

    tqResult GetResult() override { return SymbolicResult().GetResult(false); }
    bool NeedsSymbolicUpdate() override
    {
        return IsRestartRequested() || SymbolicResult().Evaluation().NeedsRestart();
    }
    bool UpdateSymbolicResult(EngineFacade&) override
    {
        ++updates;
        SymbolicResult().StartEvaluation(tqValueObjectPtr(value, 0));
        SetRestartRequested(false);
        return true;
    }

    SymExpression value;
    int updates = 0;
};

TEST(SymbolicPass, ARestartDeclaresEveryResultOutdated)
{
    TestDocument document;
    auto measure = std::make_shared<FixedMeasure>(*document, Parsed(L"3"));
    document->AddItem(measure);
    EXPECT_EQ(measure->GetSymbolicResultKind(), tqItem::MeasurementResults)
        << "a result-bearing item by its base";
    EXPECT_TRUE(document->UpdateSymbolicResults(false));
    EXPECT_EQ(measure->GetResult().state, ResultComplete) << "a number is complete at once";
    EXPECT_FALSE(document->UpdateSymbolicResults(false)) << "nothing outdated";
    EXPECT_TRUE(document->UpdateSymbolicResultsOf(measure, true));
    EXPECT_EQ(measure->updates, 2);
    EXPECT_FALSE(measure->IsRestartRequested());
}

TEST(SymbolicPass, AStoppedEvaluationIsReportedWithoutARestart)
{
    TestDocument document;
    auto measure = std::make_shared<FixedMeasure>(*document, Parsed(L"3"));
    measure->SetRestartRequested(false);
    document->AddItem(measure);
    ASSERT_EQ(measure->GetResult().state, ResultStopped);
    EXPECT_TRUE(document->HasOutdatedSymbolicResults());
    EXPECT_EQ(measure->updates, 0);
    EXPECT_EQ(measure->GetResult().state, ResultStopped);
}

// A batch asked for a symbolic refresh evaluates the measure on a worker; the
// complete result reaches the document's store under the result's index.
TEST(SymbolicPass, ABatchEvaluatesAMeasureInTheBackgroundAndStoresItsResult)
{
    TestDocument document(true);
    auto measure = std::make_shared<FixedMeasure>(*document, Parsed(L"sqrt(8)*sqrt(2)+x-x"));
    document->AddItem(measure);
    {
        tqDocUpdateBatch batch(document.Get());
        document->RequestSymbolicRefresh();
    }
    EXPECT_EQ(measure->updates, 1);
    const int32_t index = measure->GetResult().index;
    ASSERT_GE(index, 0);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    const tqResult stored = document->GetResult(index);
    ASSERT_EQ(stored.state, ResultComplete);
    EXPECT_EQ(Printed(stored.value.GetExpression(0)), "4");
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);
}

// Typed text on a point's label renames the point, unless another engine
// object holds the name.
struct LabelTextCase
{
    const char* what;
    const char* text;
    bool accepted;
    // The name the labelled point has afterwards; empty: its old one.
    const char* nameAfter;
};

class LabelText : public testing::TestWithParam<LabelTextCase>
{
protected:
    RefCountPtr AddPoint(int x)
    {
        RefCountPtr point;
        document->GetEngine()->CreatePoint(point, SymVector(SymScalar(x), SymScalar(0)), true);
        return point;
    }

    TestDocument document{true};
};

TEST_P(LabelText, RenamesTheLabelledObjectWithoutForce)
{
    const RefCountPtr labelled = AddPoint(0);
    const RefCountPtr other = AddPoint(1);
    ASSERT_TRUE(document->RenameObject(labelled, "A", true));
    ASSERT_TRUE(document->RenameObject(other, "B", true));
    const tqItemPtr point = document->AddItem(std::make_shared<tqPoint>(labelled));
    auto label = std::make_shared<tqLabel>();
    label->SetParent(point, 0);
    document->AddItem(label);

    const int updatesBefore = document.Updates();
    EXPECT_EQ(document->SetItemText(label, GetParam().text, true), GetParam().accepted);
    const std::string expected = *GetParam().nameAfter ? GetParam().nameAfter : "A";
    EXPECT_EQ(label->GetText().ToStdString(), expected);
    EXPECT_EQ(as_gobject(other)->name().Text(), L"B");
    EXPECT_EQ(document.Updates(), updatesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelText,
                         testing::Values(LabelTextCase{"a free name", "C", true, "C"},
                                         LabelTextCase{"another object's name", "B", false, ""},
                                         LabelTextCase{"its own name", "A", true, "A"}));

TEST(ItemText, AnItemThatIsNoLabelOrAGoneItemTakesNoText)
{
    Log log;
    TestDocument document(true);
    auto item = std::make_shared<RecordingItem>("I", log);
    document->AddItem(item);
    EXPECT_FALSE(document->SetItemText(item, "x+1", false));
    EXPECT_EQ(document.Updates(), 0);
    EXPECT_FALSE(document->SetItemText(tqItemWeakPtr(), "x", true));

    auto orphan = std::make_shared<tqLabel>();
    document->AddItem(orphan);
    EXPECT_FALSE(document->SetItemText(orphan, "P", false)) << "a label of nothing renames nothing";
    EXPECT_EQ(document.Updates(), 0);
}

TEST(ItemText, AnAnnotationTakesTheTextAsItsContent)
{
    TextLeafFactory leaves;
    FormulaLayoutFactory::Install(&leaves);
    TestDocument document(true);
    RefCountPtr first;
    RefCountPtr second;
    document->GetEngine()->CreatePoint(first, SymVector(SymScalar(0), SymScalar(0)), true);
    document->GetEngine()->CreatePoint(second, SymVector(SymScalar(1), SymScalar(0)), true);
    const tqItemPtr a = document->AddItem(std::make_shared<tqPoint>(first));
    const tqItemPtr b = document->AddItem(std::make_shared<tqPoint>(second));
    auto annotation = std::make_shared<tqDistanceAnnotation>(a, b, RefCountPtr());
    document->AddItem(annotation);
    EXPECT_TRUE(document->SetItemText(annotation, "3", false));
    EXPECT_EQ(annotation->GetLabelText(), "3");
    FormulaLayoutFactory::Install(nullptr);
}

struct AnnotationCase
{
    const char* what;
    bool hasAnnotation;
    bool withContent;
    bool changed;
};

class AnnotationContent : public testing::TestWithParam<AnnotationCase>
{
};

TEST_P(AnnotationContent, ReachesAnnotationsAndFlagsTheDocument)
{
    Log log;
    TestDocument document;
    auto item = std::make_shared<RecordingItem>("I", log);
    item->hasAnnotation = GetParam().hasAnnotation;
    document->AddItem(item);
    document->Modify(false);
    const RefCountPtr content = GetParam().withContent ? NewEngineObject() : RefCountPtr();
    EXPECT_EQ(document->SetItemAnnotation(item, content, true), GetParam().changed);
    EXPECT_EQ(document->IsModified(), GetParam().changed);
    EXPECT_EQ(item->content.Get(), GetParam().changed ? content.Get() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnotationContent,
                         testing::Values(AnnotationCase{"an annotation", true, true, true},
                                         AnnotationCase{"no annotation part", false, true, false},
                                         AnnotationCase{"empty content", true, false, false}));
} // namespace
