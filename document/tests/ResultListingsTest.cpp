// The document's results by name, values given to items by expression and by
// text, and renaming, over the real engine facade.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDocParts.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqTransform.h"
#include "document/results/GetVariableSetFunctional.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "geometry/engine/EngineFacade.h"

#include <functional>

namespace
{
class ResultListings : public EditOperations
{
protected:
    ResultListings() : a(Point(0, 0)), b(Point(3, 4)) {}

    std::shared_ptr<tqDistanceMeasure> Measure(int mode)
    {
        tqQuantityMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.first = a;
        record.second = b;
        record.valueMode = mode;
        auto measure = std::make_shared<tqDistanceMeasure>(record);
        document->AddItem(measure);
        measure->UpdateSymbolicResult(*document->GetEngine());
        return measure;
    }

    static tqValueObjectPtr Value(const std::wstring& text) { return tqValueObjectPtr(text, 0); }

    // A named expression typed as text, compiled over the document.
    std::shared_ptr<tqExpression> Expression(const std::wstring& name, const std::wstring& text)
    {
        auto expression = AddNamedExpression(*document.Get(), Layout(text), name);
        expression->Compile(*document.Get(), *document->GetEngine());
        return expression;
    }

    // The variable names of an expression's definition.
    static std::set<std::wstring> Names(const tqExpression& expression)
    {
        GetVariableSetFunctional names;
        const SymExpression definition = expression.GetDefinition();
        if (const auto* scalar = dynamic_cast<const SymScalar*>(definition.Object()))
        {
            SymScalar copy(*scalar);
            names.Walk(copy);
        }
        return names.Names();
    }

    TextLayoutScope layouts;
    tqItemPtr a;
    tqItemPtr b;
};

TEST_F(ResultListings, RealListingGivesNumbersAndLeavesEachMeasureInItsMode)
{
    const auto measure = Measure(0);
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions, 1);
    const wxString name = measure->GetResultName();
    ASSERT_EQ(measurements.count(name), 1u);
    EXPECT_EQ(measurements[name].value.GetExpression(0).Print(15), L"5");
    EXPECT_EQ(measure->GetCalculationMode(), 0);
    EXPECT_TRUE(expressions.empty());
}

TEST_F(ResultListings, ModesChooseScalarAndNonScalarResults)
{
    const auto measure = Measure(1);
    const wxString name = measure->GetResultName();
    struct Case
    {
        int mode;
        bool listed;
    };
    const Case cases[] = {{0, true}, {2, false}, {3, false}, {4, true}, {5, true}, {6, true}};
    for (const Case& c : cases)
    {
        tqDoc::ResultMap measurements;
        tqDoc::ResultMap expressions;
        document->GetMeasurementsAndExpressions(measurements, expressions, c.mode);
        EXPECT_EQ(measurements.count(name) > 0, c.listed) << c.mode;
    }
    tqResult found;
    EXPECT_TRUE(document->FindMeasurementResult(name, found));
    EXPECT_FALSE(document->FindExpressionResult(name, found));
    EXPECT_FALSE(document->FindMeasurementResult(name + "x", found));
}

TEST_F(ResultListings, AConstraintsValueMayNotUseAResultName)
{
    const auto measure = Measure(1);
    const auto rotation =
        document->AddRotation({a}, b, tqValueObjectPtr(SymExpression(SymScalar(1)), 0)).lock();
    ASSERT_TRUE(rotation);
    const std::wstring name = measure->GetResultName().ToStdWstring();
    EXPECT_FALSE(document->SetItemValue(rotation, Value(name + L"+1"), -1, false));
    EXPECT_EQ(rotation->GetAngleText(), "1");
    EXPECT_TRUE(document->SetItemValue(rotation, Value(L"2"), -1, false));
    EXPECT_EQ(rotation->GetAngleText(), "2");
    // A point takes no value.
    EXPECT_FALSE(document->SetItemValue(a, Value(L"2"), -1, false));
    EXPECT_FALSE(document->SetItemValue(rotation, tqValueObjectPtr(), -1, false));
}

TEST_F(ResultListings, ACoordinateConstraintsPairMayNotUseAResultName)
{
    const auto measure = Measure(1);
    const tqItemPtr c = Point(1, 2);
    const tqItemPtr constraint = document->AddCoordinateConstraint(c, Value(L"(1, 2)")).lock();
    ASSERT_TRUE(constraint);
    const std::wstring name = measure->GetResultName().ToStdWstring();
    const std::wstring before = constraint->GetValueExpression(0).Print(15);
    EXPECT_FALSE(document->SetItemValue(constraint, Value(L"(1, 2*" + name + L")"), -1, false));
    EXPECT_EQ(constraint->GetValueExpression(0).Print(15), before);
    EXPECT_TRUE(document->SetItemValue(constraint, Value(L"(1, 3)"), -1, false));
}

TEST_F(ResultListings, TypedTextSetsATransformationsAmount)
{
    const auto dilation =
        document->AddDilation({a}, b, tqValueObjectPtr(SymExpression(SymScalar(2)), 0)).lock();
    ASSERT_TRUE(dilation);
    EXPECT_TRUE(document->SetItemText(dilation, "3", false));
    EXPECT_EQ(dilation->GetFactorText(), "3");
    EXPECT_FALSE(document->SetItemText(a, "3", false));
}

TEST_F(ResultListings, RenamingAMeasurementRenamesItsResult)
{
    const auto measure = Measure(1);
    const wxString old = measure->GetResultName();
    EXPECT_FALSE(document->RenameItem(measure, old, 1, false));
    EXPECT_TRUE(document->RenameItem(measure, "len", 1, false));
    EXPECT_EQ(measure->GetResultName(), "len");
    tqResult found;
    EXPECT_TRUE(document->FindMeasurementResult("len", found));
    EXPECT_FALSE(document->FindMeasurementResult(old, found));
    EXPECT_FALSE(document->RenameItem(tqItemWeakPtr(), "x", 1, false));
}
TEST_F(ResultListings, RenamingAMeasurementRewritesTheExpressionsThatUseItsName)
{
    const auto measure = Measure(1);
    ASSERT_TRUE(document->RenameItem(measure, "a", 1, false));
    const auto uses = Expression(L"e", L"a+alpha");
    const auto other = Expression(L"f", L"alpha*2");
    ASSERT_TRUE(uses->DependsOn(nullptr, "a"));
    document->Modify(false);

    EXPECT_TRUE(document->RenameItem(measure, "b", 1, false));
    EXPECT_EQ(Names(*uses), (std::set<std::wstring>{L"alpha", L"b"}));
    EXPECT_EQ(Names(*other), (std::set<std::wstring>{L"alpha"}));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ResultListings, RenamingReplacesWholeNamesOnly)
{
    const auto expression = Expression(L"e", L"a*alpha+ab");
    ASSERT_TRUE(expression->DependsOn(nullptr, "a"));
    EXPECT_TRUE(document->RenameInExpressions("a", "b"));
    EXPECT_EQ(Names(*expression), (std::set<std::wstring>{L"b", L"alpha", L"ab"}));
    // No expression uses the name any more.
    const auto before = Names(*expression);
    EXPECT_FALSE(document->RenameInExpressions("x", "y"));
    EXPECT_EQ(Names(*expression), before);
}

TEST_F(ResultListings, ExpressionsAreListedAsScalarResults)
{
    const auto expression = Expression(L"e", L"3");
    const wxString name = expression->GetResultName();
    ASSERT_FALSE(name.empty());
    struct Case
    {
        int mode;
        bool listed;
    };
    const Case cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}, {5, true}};
    for (const Case& c : cases)
    {
        tqDoc::ResultMap measurements;
        tqDoc::ResultMap expressions;
        document->GetMeasurementsAndExpressions(measurements, expressions, c.mode);
        EXPECT_EQ(expressions.count(name) > 0, c.listed) << c.mode;
        EXPECT_EQ(measurements.count(name), 0u) << c.mode;
    }
    tqResult found;
    EXPECT_TRUE(document->FindExpressionResult(name, found));
    EXPECT_FALSE(document->FindMeasurementResult(name, found));
}

TEST_F(ResultListings, AnExpressionMayNotUseAPointResultByName)
{
    tqQuantityMeasureRecord record;
    record.manager = document->GetResultManager();
    record.handler = document->GetBackgroundHandler();
    record.first = a;
    record.valueMode = 1;
    const auto coordinate = std::make_shared<tqCoordinateMeasure>(record);
    document->AddItem(coordinate);
    coordinate->UpdateSymbolicResult(*document->GetEngine());
    const std::wstring point = coordinate->GetResultName().ToStdWstring();
    const auto distance = Measure(1);
    const std::wstring length = distance->GetResultName().ToStdWstring();
    ASSERT_FALSE(point.empty());

    const auto expression = Expression(L"e", L"1");
    EXPECT_FALSE(document->SetItemValue(expression, Value(point + L"+1"), -1, true));
    EXPECT_EQ(Names(*expression), std::set<std::wstring>());
    EXPECT_TRUE(document->SetItemValue(expression, Value(length + L"+1"), -1, true));
    EXPECT_EQ(Names(*expression), std::set<std::wstring>{length});
}

struct ListingCase
{
    const char* what;
    std::function<void(tqDoc&, tqDoc::ResultMap&, tqDoc::ResultMap&)> list;
    bool equationListed;
};

class ResultListingKinds : public ResultListings, public testing::WithParamInterface<ListingCase>
{
};

TEST_P(ResultListingKinds, AnswerTheirItems)
{
    const auto distance = Measure(1);
    const tqItemPtr circle = document->AddCircle(a, b).lock();
    ASSERT_TRUE(circle);
    const tqItemPtr area = document->AddAreaMeasure(circle, 1, nullptr, nullptr, false).lock();
    const tqItemPtr perimeter = document->AddPerimeterMeasure(circle, 1, nullptr, nullptr, false).lock();
    const tqItemPtr equation = document->AddEquationMeasure(circle, 1, 1, nullptr, nullptr, 0, false).lock();
    ASSERT_TRUE(area && perimeter && equation);
    for (const tqItemPtr& item : {area, perimeter, equation})
        item->UpdateSymbolicResult(*document->GetEngine());
    auto* equationResult = dynamic_cast<tqItemSymbolicResult*>(equation.get());
    ASSERT_NE(equationResult, nullptr);
    ASSERT_EQ(equationResult->GetResult().state, ResultComplete);
    const auto expression = Expression(L"e", L"3");
    expression->UpdateSymbolicResult(*document->GetEngine());

    tqDoc::ResultMap measurements{{L"stale", tqResult()}};
    tqDoc::ResultMap expressions{{L"stale", tqResult()}};
    GetParam().list(*document, measurements, expressions);
    for (const tqItemPtr& item : {tqItemPtr(distance), area, perimeter})
        EXPECT_EQ(measurements.count(dynamic_cast<tqItemSymbolicResult&>(*item).GetResultName()), 1u);
    EXPECT_EQ(measurements.count(equationResult->GetResultName()) > 0, GetParam().equationListed);
    EXPECT_EQ(measurements.count(L"stale"), 0u);
    EXPECT_EQ(expressions.size(), 1u);
    EXPECT_EQ(expressions.count(expression->GetResultName()), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultListingKinds,
    testing::Values(
        ListingCase{"complete_results", [](tqDoc& d, tqDoc::ResultMap& m, tqDoc::ResultMap& e)
                    { d.GetMeasurementsAndExpressions(m, e, 6); }, true},
        ListingCase{"complete_results_without_equations", [](tqDoc& d, tqDoc::ResultMap& m, tqDoc::ResultMap& e)
                    { d.GetCompleteResultsWithoutEquations(m, e); }, false},
        ListingCase{"with_display_properties",
                    [](tqDoc& d, tqDoc::ResultMap& m, tqDoc::ResultMap& e)
                    {
                        tqDoc::DisplayPropertiesMap properties{{L"stale", tqDisplayProperties()}};
                        d.GetMeasurementsAndExpressionsWithDisplayProperties(m, e, properties);
                        EXPECT_TRUE(properties.empty());
                    },
                    true}),
    [](const testing::TestParamInfo<ListingCase>& info) { return info.param.what; });

TEST_F(ResultListings, UpdatingExpressionResultsFlagsCircularReferences)
{
    const auto first = Expression(L"p", L"q+1");
    const auto second = Expression(L"q", L"p+1");
    const auto third = Expression(L"r", L"2");
    document->UpdateExpressionResults(true);
    EXPECT_TRUE(first->IsCircularReference());
    EXPECT_TRUE(second->IsCircularReference());
    EXPECT_FALSE(third->IsCircularReference());
}
} // namespace
