// Formula annotations (their equivalence and their place on the page and in
// the model), named expressions (compilation over the results they use),
// and the dependency order and circular references of a document's
// expressions.

#include "document/items/expressions/tqExpressionAnnotation.h"
#include "document/items/expressions/tqExpressionDependencies.h"
#include "document/items/tqViewTransform.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/tests/ExpressionTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// A view that only scales: page = zoom * model.
class ScalingView : public tqViewTransform
{
public:
    explicit ScalingView(double zoom) : zoom(zoom) {}
    s_point ModelToPage(const s_point& p) const override
    {
        return s_point(p.x.Value() * zoom, p.y.Value() * zoom);
    }
    s_point PageToModel(const s_point& p) const override
    {
        return s_point(p.x.Value() / zoom, p.y.Value() / zoom);
    }
    wxPoint PageToDevicePixel(const s_point& p) const override
    {
        return wxPoint(int(std::lround(p.x.Value())), int(std::lround(p.y.Value())));
    }
    double zoom;
};

void ExpectAt(const s_point& point, double x, double y)
{
    EXPECT_DOUBLE_EQ(point.x.Value(), x);
    EXPECT_DOUBLE_EQ(point.y.Value(), y);
}

struct EquivalenceCase
{
    double firstX;
    double secondX;
    bool equivalent;
};

TEST(ExpressionAnnotation, PositionsOnTheSameHundredthAreEquivalent)
{
    TextLayoutScope layouts;
    const EquivalenceCase cases[] = {
        {1.004, 1.006, true},  // both truncate to 100
        {1.009, 1.011, false}, // 100 against 101
        {-0.004, 0.004, true}, // truncation toward zero puts both in cell 0
        {2.0, 2.0, true},
    };
    for (const EquivalenceCase& c : cases)
    {
        auto first = std::make_shared<tqExpressionAnnotation>(c.firstX, 2.0, Layout(L"1"));
        auto second = std::make_shared<tqExpressionAnnotation>(c.secondX, 2.0, Layout(L"2"));
        EXPECT_EQ(first->IsEquivalent(second), c.equivalent) << c.firstX << " " << c.secondX;
        EXPECT_EQ(second->IsEquivalent(first), c.equivalent) << c.firstX << " " << c.secondX;
    }
}

TEST(ExpressionAnnotation, IsNeverEquivalentToItselfNorToOtherItems)
{
    TextLayoutScope layouts;
    auto annotation = std::make_shared<tqExpressionAnnotation>(1.0, 2.0, Layout(L"x"));
    EXPECT_FALSE(annotation->IsEquivalent(annotation));
    EXPECT_FALSE(annotation->IsEquivalent(std::make_shared<TestItem>()));
    EXPECT_FALSE(annotation->IsEquivalent(tqItemWeakPtr()));
}

TEST(ExpressionAnnotation, UnpinnedLabelFollowsTheModelAfterAMove)
{
    TextLayoutScope layouts;
    tqExpressionAnnotation annotation(10, 20, Layout(L"x"));
    const ScalingView unzoomed(1);
    ExpectAt(annotation.GetPagePosition(&unzoomed), 10, 20);
    ExpectAt(annotation.GetModelAnchor(), 10, 20);

    annotation.MoveBox(s_vector(5, 0), 1);
    EXPECT_FALSE(annotation.IsModelAnchorValid());
    // The moved page position stands and gives the new anchor.
    ExpectAt(annotation.GetPagePosition(&unzoomed), 15, 20);
    ExpectAt(annotation.GetModelAnchor(), 15, 20);

    const ScalingView zoomed(2);
    ExpectAt(annotation.GetPagePosition(&zoomed), 30, 40);
    ExpectAt(annotation.GetModelAnchor(), 15, 20);
}

TEST(ExpressionAnnotation, PinnedLabelKeepsItsPagePosition)
{
    TextLayoutScope layouts;
    tqExpressionAnnotation annotation(10, 20, Layout(L"x"));
    tqDisplayProperties pinned;
    pinned.SetPinned(true);
    annotation.SetDisplayProperties(pinned);
    const ScalingView unzoomed(1);
    annotation.GetPagePosition(&unzoomed);
    annotation.MoveBox(s_vector(5, 0), 1);
    const ScalingView zoomed(2);
    ExpectAt(annotation.GetPagePosition(&zoomed), 15, 20);
    // The anchor is rewritten from the page on every call.
    ExpectAt(annotation.GetModelAnchor(), 7.5, 10);
}

TEST(ExpressionAnnotation, WithoutAViewNothingMoves)
{
    TextLayoutScope layouts;
    tqExpressionAnnotation annotation(3, 4, Layout(L"x"));
    ExpectAt(annotation.GetPagePosition(nullptr), 3, 4);
    EXPECT_FALSE(annotation.IsModelAnchorValid());
    ExpectAt(annotation.GetModelAnchor(), 0, 0);
}

TEST(ExpressionAnnotation, ShowsItsLayoutTextAndAStoppedResult)
{
    TextLayoutScope layouts;
    tqExpressionAnnotation annotation(0, 0, Layout(L"a+b"));
    EXPECT_EQ(annotation.GetLabelText(), "a+b");
    EXPECT_EQ(annotation.GetKind(), tqItem::AnnotationKind);
    EXPECT_EQ(annotation.GetCategory(), 25);
    const tqResult result = annotation.GetResult();
    EXPECT_EQ(result.state, ResultStopped);
    EXPECT_FALSE(result.value.HasValue());
    tqExpressionAnnotation empty(0, 0, RefCountPtr());
    EXPECT_EQ(empty.GetLabelText(), "");
}

class ExpressionCompile : public ::testing::Test, public ExpressionFigure
{
};

TEST_F(ExpressionCompile, SubstitutesTheInputOfAnExpressionItUses)
{
    auto a = Add(L"a", L"2");
    auto b = Add(L"b", L"a+1");
    ASSERT_EQ(a->GetResultName(), "a");
    ASSERT_EQ(b->GetResultName(), "b");
    EXPECT_TRUE(a->Compile(*document.Get(), facade));
    EXPECT_TRUE(b->Compile(*document.Get(), facade));
    EXPECT_EQ(InputText(*b), L"3");
    EXPECT_EQ(b->GetReferences(), std::set<wxString>{"a"});
    EXPECT_TRUE(b->IsCompiled());
    EXPECT_FALSE(b->IsNumericExpression());
    EXPECT_TRUE(b->DependsOn(nullptr, "a"));
    EXPECT_FALSE(b->DependsOn(nullptr, "c"));
}

TEST_F(ExpressionCompile, SelfReferenceStopsWithoutEvaluating)
{
    auto a = Add(L"a", L"b+1");
    auto b = Add(L"b", L"a");
    EXPECT_TRUE(b->Compile(*document.Get(), facade));
    EXPECT_FALSE(a->Compile(*document.Get(), facade));
    EXPECT_FALSE(a->IsCompiled());
    EXPECT_FALSE(a->SymbolicResult().Evaluation().HasInput());
    EXPECT_FALSE(a->DependsOn(nullptr, "b"));

    FindCircularReferences(*document.Get());
    EXPECT_TRUE(a->IsCircularReference());
    EXPECT_TRUE(b->IsCircularReference());
    EXPECT_EQ(a->GetResult().text, L"Circular Reference");
}

TEST_F(ExpressionCompile, AStaleInputLeadingBackToItselfEndsAsCircular)
{
    // w's input still reads "w" (as after renaming an expression to the name
    // its own input used); compiling a = w must end.
    auto w = Add(L"w", L"2");
    w->SymbolicResult().Evaluation().SetInput(tqValueObjectPtr(SymExpression(SymScalar(L"w", ZRReal(0))), 0));
    auto a = Add(L"a", L"w+1");
    EXPECT_FALSE(a->Compile(*document.Get(), facade));
    EXPECT_FALSE(a->IsCompiled());
    EXPECT_TRUE(a->IsCircularReference());
    EXPECT_EQ(a->GetResult().text, L"Circular Reference");
}

TEST_F(ExpressionCompile, AnExpressionOverANumericResultIsNumeric)
{
    auto a = Add(L"a", L"2");
    ASSERT_TRUE(a->Compile(*document.Get(), facade));
    tqResultDisplayOptions inexact;
    a->GetResultDisplayOptions(inexact);
    inexact.Set(tqResultDisplayOptions::Symbolic, false);
    a->SetResultDisplayOptions(inexact);
    auto b = Add(L"b", L"a/3");
    ASSERT_TRUE(b->Compile(*document.Get(), facade));
    EXPECT_TRUE(b->IsNumericExpression());
    tqResultDisplayOptions options;
    b->GetResultDisplayOptions(options);
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::Symbolic));
    const SymExpression input = b->SymbolicResult().Evaluation().GetInput().GetExpression(0);
    ASSERT_FALSE(input.IsEmpty());
    EXPECT_NEAR(input.Object()->ToScalar().Value().Value(), 2.0 / 3, 1e-12);
    // A numeric expression compiles again on every pass.
    EXPECT_TRUE(b->NeedsCompile());
}

TEST_F(ExpressionCompile, ARealExpressionIsNeverSubstituted)
{
    auto a = Add(L"a", L"2", 1);
    auto b = Add(L"b", L"a+1");
    EXPECT_TRUE(b->Compile(*document.Get(), facade));
    EXPECT_EQ(InputText(*b), L"(1+a)");
    // Real mode: complete at once with the definition, and no name.
    const tqResult result = a->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.GetExpression().GetExpression(0).Print(15), L"2");
    EXPECT_TRUE(result.name.Text().empty());
}

TEST_F(ExpressionCompile, DependsOnFollowsReferencesAndEndsOnCycles)
{
    auto a = Add(L"a", L"x");
    auto b = Add(L"b", L"a+1");
    auto c = Add(L"c", L"b*2");
    for (const auto& e : {a, b, c})
        ASSERT_TRUE(e->Compile(*document.Get(), facade));
    EXPECT_TRUE(c->DependsOn(document.Get(), "b"));
    EXPECT_FALSE(c->DependsOn(nullptr, "y"));
    EXPECT_FALSE(c->DependsOn(document.Get(), "y"));

    // References that lead round in a circle end the search.
    a->SymbolicResult().Evaluation().SetInput(tqValueObjectPtr());
    auto p = Add(L"p", L"1");
    auto q = Add(L"q", L"1");
    ASSERT_TRUE(p->Compile(*document.Get(), facade));
    ASSERT_TRUE(q->Compile(*document.Get(), facade));
    const_cast<std::set<wxString>&>(p->GetReferences()).insert("q");
    const_cast<std::set<wxString>&>(q->GetReferences()).insert("p");
    EXPECT_FALSE(p->DependsOn(document.Get(), "z"));
}

TEST_F(ExpressionCompile, SetExpressionShowsTheLastFormulaAndIsOutdated)
{
    auto a = Add(L"a", L"1");
    a->Compile(*document.Get(), facade);
    a->SetExpression(SymExpression(SymScalar(3)));
    a->SetExpression(SymExpression(SymScalar(L"y", ZRReal(0))));
    EXPECT_TRUE(a->IsRestartRequested());
    EXPECT_EQ(a->GetLabelText(), "y");
}

TEST_F(ExpressionCompile, AFormulaThatDoesNotParseIsEmpty)
{
    auto a = Add(L"a", L"2+*");
    EXPECT_TRUE(a->GetDefinition().IsEmpty());
    EXPECT_EQ(a->GetLabelText(), "");
}

// One case of the dependency order: expressions as (name, formula) in the
// order they are added, the expected vertex names, the expected order (empty
// text for a name that is no expression) and the expected circular names.
struct DependencyCase
{
    std::vector<std::pair<std::wstring, std::wstring>> expressions;
    std::vector<wxString> vertices;
    std::vector<wxString> order;
    std::set<wxString> circular;
};

class ExpressionDependencies : public ::testing::TestWithParam<DependencyCase>, public ExpressionFigure
{
};

TEST_P(ExpressionDependencies, OrderAndCircularReferences)
{
    const DependencyCase& c = GetParam();
    std::vector<std::shared_ptr<tqExpression>> items;
    for (const auto& [name, formula] : c.expressions)
        items.push_back(Add(name, formula));

    tqExpression::DependencyGraph graph;
    graph.Build(document.Get());
    std::vector<wxString> vertices;
    for (size_t i = 0; i < graph.GetVertexCount(); ++i)
        vertices.push_back(graph.GetVertexName(i));
    EXPECT_EQ(vertices, c.vertices);
    EXPECT_EQ(graph.GetVertexName(graph.GetVertexCount()), "");

    std::vector<std::weak_ptr<tqExpression>> order;
    graph.GetEvaluationOrder(order);
    std::vector<wxString> names;
    for (const auto& expression : order)
    {
        const auto held = expression.lock();
        names.push_back(held ? held->GetResultName() : wxString());
    }
    EXPECT_EQ(names, c.order);

    FindCircularReferences(*document.Get());
    for (const auto& item : items)
        EXPECT_EQ(item->IsCircularReference(), c.circular.count(item->GetResultName()) > 0)
            << item->GetResultName();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionDependencies,
    ::testing::Values(DependencyCase{{{L"a", L"1"}, {L"b", L"a+1"}}, {"a", "b"}, {"a", "b"}, {}},
                      DependencyCase{{{L"b", L"a+x"}, {L"a", L"2"}}, {"b", "a", "x"}, {"a", "", "b"}, {}},
                      DependencyCase{{{L"a", L"b"}, {L"b", L"a"}}, {"a", "b"}, {"a", "b"}, {"a", "b"}},
                      DependencyCase{{{L"a", L"a+1"}}, {"a"}, {"a"}, {"a"}},
                      DependencyCase{{{L"c", L"a"}, {L"a", L"b"}, {L"b", L"a"}},
                                     {"c", "a", "b"},
                                     {"a", "b", "c"},
                                     {"a", "b", "c"}},
                      DependencyCase{{{L"c", L"5"}}, {"c"}, {"c"}, {}}));

TEST(ExpressionDependencyGraph, WithoutADocumentThereIsNoGraph)
{
    tqExpression::DependencyGraph graph;
    graph.Build(nullptr);
    EXPECT_FALSE(graph.HasGraph());
    std::vector<std::weak_ptr<tqExpression>> order;
    graph.GetEvaluationOrder(order);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(graph.GetVertex("n"), 0u);
    EXPECT_EQ(graph.GetVertex("n"), 0u);
    EXPECT_EQ(graph.GetVertex("m"), 1u);
    EXPECT_TRUE(graph.GetExpressionByName("n").expired());
}

TEST(CircularReferences, EveryNameLeadingToACycleIsCircular)
{
    CircularReferencesFinder finder;
    finder.Uses() = {{"a", {"b"}}, {"b", {"a"}}, {"c", {"a", "x"}}, {"d", {"x"}}};
    EXPECT_TRUE(finder.VisitName("c"));
    EXPECT_FALSE(finder.VisitName("d"));
    EXPECT_FALSE(finder.VisitName("x"));
    EXPECT_EQ(finder.Circular(), (std::set<wxString>{"a", "b", "c"}));
}
} // namespace
