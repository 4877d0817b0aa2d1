// The document's plot and table boxes: their insertion, their refresh when a
// background result is complete or the engine's variables change, the
// removal of boxes that can no longer be shown, and the diagram weight level
// moved past the selected result.

#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqDocParts.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/results/tqValueRecord.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "document/tests/VisualOutputWindowFakes.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/memconf.h>

namespace
{
const wxRect2DDouble BoxRectangle(0, 0, 200, 100);

tqVariable DocumentVariable(const wchar_t* name)
{
    return tqVariable(ZRName::FromText(name), SymScalar(ZRName::FromText(name), ZRReal(1)), false);
}

tqResult NamedResult(const wxString& name)
{
    tqResult result(tqValueObjectPtr(std::wstring(L"1"), 0), ResultComplete);
    result.name = ZRName::FromText(name.ToStdWstring());
    return result;
}

class PlotAndTableRefresh : public EditOperations
{
protected:
    // The boxes' variable t is the engine's.
    PlotAndTableRefresh() : a(Point(0, 0)), b(Point(3, 4)), c(Point(1, 7))
    {
        document->GetEngine()->SetVariables({SymScalar(ZRName::FromText(L"t"), ZRReal(1))});
    }

    // The distance between a and the point, b unless given.
    std::shared_ptr<tqDistanceMeasure> Measure(tqItemPtr to = nullptr)
    {
        auto measure = std::dynamic_pointer_cast<tqDistanceMeasure>(
            document->AddDistanceMeasure(a, to ? to : b, 0, nullptr, nullptr, false).lock());
        EXPECT_TRUE(measure);
        if (measure)
            measure->UpdateSymbolicResult(*document->GetEngine());
        // Its evaluation ends and arrives before the test's own results.
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        return measure;
    }

    // A plot over the variable t with one layer per name.
    std::shared_ptr<tqPlotBox> Plot(const std::vector<wxString>& layers, const wchar_t* variable = L"t")
    {
        auto data = std::make_shared<tqPlotData>();
        data->SetVariable(DocumentVariable(variable));
        for (const wxString& name : layers)
            data->AddResult(NamedResult(name));
        return document->AddPlotBox(BoxRectangle, data);
    }

    std::shared_ptr<tqTableBox> Table(const std::vector<wxString>& columns, const wchar_t* variable = L"t")
    {
        auto data = std::make_shared<tqTableData>();
        data->SetVariable(DocumentVariable(variable));
        for (const wxString& name : columns)
            data->AddResult(NamedResult(name));
        return document->AddTableBox(BoxRectangle, data);
    }

    // A background result of the state arrives and is delivered.
    void Arrive(int32_t index, int32_t state)
    {
        const tqValueRecord record = tqValueRecord::FromValue(tqValueObjectPtr(Parsed(L"x+1"), 0));
        document->GetBackgroundHandler()->OnResult(index, state, record);
        wxTheApp->ProcessPendingEvents();
    }

    bool Contains(const tqItemPtr& item) const
    {
        const std::vector<tqItemPtr> items = PriorityOrder();
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    FakeWindowFactoryScope windows;
    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
};
} // namespace

TEST_F(PlotAndTableRefresh, BoxesAreInsertedOnTopAndModifyTheDocument)
{
    document->Modify(false);
    const auto plot = Plot({});
    ASSERT_TRUE(plot);
    EXPECT_TRUE(document->IsModified());
    document->Modify(false);
    const auto table = Table({});
    ASSERT_TRUE(table);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(DrawIndex(table), static_cast<int>(ItemCount()) - 1);
    EXPECT_EQ(DrawIndex(plot), static_cast<int>(ItemCount()) - 2);
}

TEST_F(PlotAndTableRefresh, APartialResultRedrawsButLeavesTheStoreAndThePlots)
{
    const auto measure = Measure();
    const auto plot = Plot({measure->GetResultName()});
    FakePlotWindow& window = *windows.factory->plots.back();
    const int rebuilds = window.rebuilds;
    Arrive(7, ResultPartial);
    EXPECT_EQ(document->GetResult(7).state, ResultStopped);
    EXPECT_EQ(window.rebuilds, rebuilds);
    EXPECT_TRUE(document->GetSelectionList()->IsStale());

    Arrive(7, ResultComplete);
    EXPECT_EQ(document->GetResult(7).state, ResultComplete);
    EXPECT_GT(window.rebuilds, rebuilds) << "the complete result refreshes the plot";
    ASSERT_EQ(plot->GetPlotData()->GetResults().size(), 1u);
    EXPECT_TRUE(plot->GetPlotData()->GetResults()[0].value.HasValue());
    EXPECT_TRUE(Contains(plot));
}

TEST_F(PlotAndTableRefresh, APlotShowingOnlyADeletedMeasurementGoesAtTheNextCompleteResult)
{
    const auto kept = Measure();
    const auto deleted = Measure(c);
    const auto lonely = Plot({deleted->GetResultName()});
    const auto mixed = Plot({deleted->GetResultName(), kept->GetResultName()});
    const auto table = Table({deleted->GetResultName()});
    // The measurement goes with its point, which alone was selected.
    Select({c});
    document->RemoveSelectedItems();
    c.reset();
    ASSERT_FALSE(Contains(deleted));
    Select({a});
    ASSERT_TRUE(Contains(lonely)) << "the removal itself leaves the plot";

    Arrive(3, ResultComplete);
    EXPECT_FALSE(Contains(lonely));
    EXPECT_TRUE(Contains(mixed));
    EXPECT_EQ(mixed->GetPlotData()->GetResultName(0), kept->GetResultName())
        << "only the gone layer is dropped";
    EXPECT_EQ(mixed->GetPlotData()->GetResults().size(), 1u);
    EXPECT_TRUE(Contains(table)) << "tables keep their columns";
    const std::vector<tqItemWeakPtr> selection = document->GetSelectedItems();
    ASSERT_EQ(selection.size(), 1u) << "the user's selection is the same";
    EXPECT_EQ(selection[0].lock(), a);
}

TEST_F(PlotAndTableRefresh, AVariableTheEngineDroppedTakesItsBoxesAlong)
{
    EngineFacade& facade = *document->GetEngine();
    const SymScalar t(ZRName::FromText(L"t"), ZRReal(1));
    const SymScalar s(ZRName::FromText(L"s"), ZRReal(2));
    facade.SetVariables({t, s});
    const auto plot = Plot({}, L"t");
    const auto table = Table({}, L"s");
    const auto otherPlot = Plot({}, L"s");
    Select({b});

    SymScalar moved(t);
    moved.SetValue(ZRReal(5));
    facade.SetVariables({moved});
    EXPECT_EQ(document->GetVariables().GetVariableRef(L"s"), nullptr) << "the variable leaves the container";
    EXPECT_TRUE(Contains(plot));
    EXPECT_FALSE(Contains(table));
    EXPECT_FALSE(Contains(otherPlot));
    EXPECT_EQ(plot->GetPlotData()->GetVariable().GetNumber().Value(), 5.0);
    const std::vector<tqItemWeakPtr> selection = document->GetSelectedItems();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].lock(), b);
}

TEST(PlotAndTableVariables, TheFirstViewHearsThatTheVariablesChanged)
{
    TestDocument document(true);
    int heard = 0;
    int reason = -1;
    wxObject* object = nullptr;
    document.View()->Bind(tqEVT_DOC_VARIABLES_CHANGED,
                          [&](wxCommandEvent& event)
                          {
                              ++heard;
                              reason = event.GetInt();
                              object = event.GetEventObject();
                          });
    tqDoc::VariableChangeHandler handler(document.Get());
    handler.OnVariablesChanged(2);
    EXPECT_EQ(heard, 0) << "the event is queued";
    document.View()->ProcessPendingEvents();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(reason, 2);
    EXPECT_EQ(object, document.Get());
}

namespace
{
// An item with its own selected flag and a first result of a chosen weight.
class WeightedItem : public TestItem
{
public:
    explicit WeightedItem(int32_t weight)
    {
        if (weight > 0)
        {
            // A sum of distinct variables weighs one per variable.
            std::wstring text = L"w1";
            for (int32_t i = 2; i <= weight; ++i)
                text += L"+w" + std::to_wstring(i);
            result = tqResult(tqValueObjectPtr(text, 0), ResultComplete);
        }
    }
    tqResult GetResultAt(int index) override { return index == 0 ? result : tqResult(); }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override
    {
        selected = on;
        return false;
    }

    tqResult result;
    bool selected = false;
};

class MemoryConfigScope
{
public:
    MemoryConfigScope() : previous(wxConfigBase::Set(new wxMemoryConfig())) {}
    ~MemoryConfigScope() { delete wxConfigBase::Set(previous); }
    MemoryConfigScope(const MemoryConfigScope&) = delete;
    MemoryConfigScope& operator=(const MemoryConfigScope&) = delete;

private:
    wxConfigBase* previous;
};

struct WeightCase
{
    const char* what;
    int level;
    int32_t weight;
    bool tooBig;
    int expected;
};

class DiagramWeight : public testing::TestWithParam<WeightCase>
{
};
} // namespace

TEST_P(DiagramWeight, MovesTheLevelPastTheSelectedResult)
{
    const WeightCase& c = GetParam();
    MemoryConfigScope config;
    TestDocument document;
    const int before = tqDoc::GetMaxDiagramResultWeight();
    document->SetMaxDiagramResultWeight(c.level);
    auto item = std::make_shared<WeightedItem>(c.weight);
    document->AddItem(item);
    document->SetItemsSelected({item}, true, true);
    document->SelectionChanged();
    bool selected = false;
    ASSERT_EQ(document->GetSelectedResultWeight(selected), c.weight);
    EXPECT_TRUE(selected);
    EXPECT_TRUE(document->SetSelectedResultTooBigForDiagram(c.tooBig));
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), c.expected);
    document->SetMaxDiagramResultWeight(before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramWeight,
                         testing::Values(WeightCase{"too big within the limit", 4, 100, true, 3},
                                         WeightCase{"already too big", 4, 200, true, 4},
                                         WeightCase{"fits only without a limit", 4, 300, false, 6},
                                         WeightCase{"already fits", 4, 20, false, 4},
                                         WeightCase{"no result too big", 4, 0, true, 0},
                                         WeightCase{"no result at level 0", 0, 0, true, 0},
                                         WeightCase{"no result fits", 4, 0, false, 4},
                                         WeightCase{"just above a limit", 2, 65, false, 4}));

struct SelectionCountCase
{
    const char* what;
    int selectedItems;
};

class DiagramWeightSelection : public testing::TestWithParam<SelectionCountCase>
{
};

TEST_P(DiagramWeightSelection, NeedsExactlyOneSelectedItem)
{
    MemoryConfigScope config;
    TestDocument document;
    const int before = tqDoc::GetMaxDiagramResultWeight();
    std::vector<tqItemWeakPtr> items;
    for (int i = 0; i < 2; ++i)
    {
        auto item = std::make_shared<WeightedItem>(100);
        document->AddItem(item);
        if (i < GetParam().selectedItems)
            items.push_back(item);
    }
    document->SetItemsSelected(items, true, true);
    document->SelectionChanged();
    bool selected = true;
    EXPECT_EQ(document->GetSelectedResultWeight(selected), 0);
    EXPECT_FALSE(selected);
    EXPECT_FALSE(document->SetSelectedResultTooBigForDiagram(true));
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramWeightSelection,
                         testing::Values(SelectionCountCase{"none", 0}, SelectionCountCase{"two", 2}));

// One removal through the document: the box's entries are the words
// "removed" and "other", the names of the deleted measurement and of one that
// stays; a point deletion removes a point that no box shows.
struct RemovalCase
{
    const char* label;
    bool table;
    std::vector<const char*> entries;
    bool deletePoint;
    bool boxStays;
    std::vector<const char*> entriesAfter;
};

class OutputRemoval : public PlotAndTableRefresh, public testing::WithParamInterface<RemovalCase>
{
};

TEST_P(OutputRemoval, DropsTheDeletedResultsAndTakesOnlyTheBoxesItEmptied)
{
    const RemovalCase& test = GetParam();
    const auto removed = Measure();
    const auto other = Measure(c);
    const tqItemPtr lonely = Point(9, 9);
    const auto nameOf = [&](const char* word)
    { return wxString(word) == "removed" ? removed->GetResultName() : other->GetResultName(); };
    std::vector<wxString> entries;
    for (const char* word : test.entries)
        entries.push_back(nameOf(word));
    tqItemPtr box;
    if (test.table)
        box = Table(entries);
    else
        box = Plot(entries);
    Select({test.deletePoint ? lonely : tqItemPtr(removed)});
    document->RemoveSelectedItems();

    EXPECT_EQ(Contains(box), test.boxStays);
    if (test.boxStays)
        EXPECT_FALSE(box->IsSelected());
    EXPECT_TRUE(Contains(other));
    std::shared_ptr<tqVisualOutputData> data;
    if (test.table)
        data = std::static_pointer_cast<tqTableBox>(box)->GetTableData();
    else
        data = std::static_pointer_cast<tqPlotBox>(box)->GetPlotData();
    std::vector<wxString> expected;
    for (const char* word : test.entriesAfter)
        expected.push_back(nameOf(word));
    std::vector<wxString> after;
    for (int i = 0; i < static_cast<int>(data->GetResults().size()); ++i)
        after.push_back(data->GetResultName(i));
    EXPECT_EQ(after, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputRemoval,
    testing::Values(
        RemovalCase{"PlotKeepsTheOtherCurve", false, {"removed", "other"}, false, true, {"other"}},
        RemovalCase{"TableOfTheOnlyOutputGoes", true, {"removed"}, false, false, {}},
        RemovalCase{"PlotOfTheOnlyOutputGoes", false, {"removed"}, false, false, {}},
        RemovalCase{
            "UnshownPointChangesNoBox", false, {"removed", "other"}, true, true, {"removed", "other"}},
        RemovalCase{"BothCopiesOfAListedTwiceOutputGo",
                    false,
                    {"removed", "other", "removed"},
                    false,
                    true,
                    {"other"}},
        RemovalCase{"ABoxEmptyBeforeStays", false, {}, false, true, {}},
        RemovalCase{"ATableEmptyBeforeStays", true, {}, false, true, {}}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.label); });

TEST_F(PlotAndTableRefresh, TheMeasurementAndTheTableItEmptiedGoInOneStep)
{
    std::shared_ptr<tqDistanceMeasure> removed;
    Tool("Add Measurement", [&] { return tqItemWeakPtr(removed = Measure()); });
    const tqItemPtr table =
        Tool("Add Table", [&] { return tqItemWeakPtr(Table({removed->GetResultName()})); });
    const size_t before = Entries().size();
    Select({removed});
    document->RemoveSelectedItems();
    EXPECT_FALSE(Contains(table));
    EXPECT_FALSE(Contains(removed));
    EXPECT_EQ(Entries().size(), before + 1);
}
