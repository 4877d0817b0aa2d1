// The hidden items through which the select mode shows the free parameters
// of a measurement's result: which engine records make an item, which are
// left out because the document already measures the quantity, and what is
// drawn.

#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqDrawServices.h"
#include "document/items/tqItemClassInfo.h"
#include "document/items/tqSystemVariableItems.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/variables/tqSystemVariableHandler.h"
#include "geometry/solver/graph_kind.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Image = tqSystemVariableView::Image;

// A draw view that lends its document and records what it is asked to draw.
class RecordingView : public tqSystemVariableView
{
public:
    explicit RecordingView(tqDoc* document) : document(document) {}
    tqDoc* GetSystemVariableDocument() override { return document; }
    void DrawSystemVariableImage(Image image, tqItem& item, tqDrawingContext&, tqViewTransform&) override
    {
        drawn.emplace_back(image, &item);
    }

    tqDoc* document;
    std::vector<std::pair<Image, tqItem*>> drawn;
};

class NoContext : public tqDrawingContext
{
};

class NoTransform : public tqViewTransform
{
public:
    s_point ModelToPage(const s_point& p) const override { return p; }
    s_point PageToModel(const s_point& p) const override { return p; }
    wxPoint PageToDevicePixel(const s_point&) const override { return wxPoint(); }
};

// Sets the default "show system variables" option for one test.
class ShowSystemVariables
{
public:
    explicit ShowSystemVariables(bool on) : saved(tqResultDisplayOptions::GetDefaults())
    {
        tqResultDisplayOptions options = saved;
        options.Set(tqResultDisplayOptions::ShowSystem, on);
        tqResultDisplayOptions::SetDefaults(options);
    }
    ~ShowSystemVariables() { tqResultDisplayOptions::SetDefaults(saved); }

private:
    tqResultDisplayOptions saved;
};

SymScalar Variable(const wchar_t* name)
{
    return SymScalar(name, ZRReal(1));
}

class SystemVariables : public ::testing::Test, public QuantityFigure
{
protected:
    SystemVariables() { handler.SetDrawView(&view); }

    gobject* Object(const tqItemPtr& item) { return as_gobject(item->GetEngineObject()); }
    size_t Count(const wchar_t* key) const { return handler.Items(key).size(); }

    template <class Kind> void Measure(const tqItemPtr& first, const tqItemPtr& second = nullptr)
    {
        document->AddItem(std::make_shared<Kind>(Record(first, second)));
    }

    bool Draw()
    {
        NoContext context;
        NoTransform transform;
        return handler.Draw(context, transform);
    }

    tqItemPtr a = AddPoint(0, 0);
    tqItemPtr b = AddPoint(3, 4);
    RecordingView view{document.Get()};
    tqSystemVariableHandler handler;
};

TEST_F(SystemVariables, DistanceBetweenTwoPointsMakesTheirItems)
{
    handler.AddDistance(Object(a), Object(b), Variable(L"d"));
    ASSERT_EQ(Count(tqSystemVariableHandler::DistanceKey), 1u);
    EXPECT_EQ(Count(tqSystemVariableHandler::ParentsKey), 2u);
    auto& distance = *handler.Items(tqSystemVariableHandler::DistanceKey)[0];
    EXPECT_EQ(distance.GetCategory(), 24);
    const tqResult result = dynamic_cast<tqQuantity&>(distance).GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.value.GetExpression(0).Print(15), L"d");
}

TEST_F(SystemVariables, DistanceAlreadyMeasuredMakesNothing)
{
    // A measure between other points at the same places, in reverse order.
    const tqItemPtr otherB = AddPoint(3, 4);
    const tqItemPtr otherA = AddPoint(0, 0);
    Measure<tqDistanceMeasure>(otherB, otherA);
    handler.AddDistance(Object(a), Object(b), Variable(L"d"));
    EXPECT_EQ(Count(tqSystemVariableHandler::DistanceKey), 0u);
    EXPECT_EQ(Count(tqSystemVariableHandler::ParentsKey), 0u);
}

TEST_F(SystemVariables, DistanceShownAsTheRadiusOfACircleMakesNothing)
{
    Measure<tqCircleRadiusMeasure>(AddCircle(a, b));
    handler.AddDistance(Object(b), Object(a), Variable(L"d"));
    EXPECT_EQ(Count(tqSystemVariableHandler::DistanceKey), 0u);
}

TEST_F(SystemVariables, CoordinatesOfAMeasuredPlaceMakeNothing)
{
    const SymVector value(Variable(L"u"), Variable(L"v"));
    handler.AddCoordinates(Object(a), value);
    EXPECT_EQ(Count(tqSystemVariableHandler::CoordinateKey), 1u);
    Measure<tqCoordinateMeasure>(AddPoint(0, 0));
    handler.AddCoordinates(Object(a), value);
    EXPECT_EQ(Count(tqSystemVariableHandler::CoordinateKey), 1u);
}

TEST_F(SystemVariables, RadiusOfAMeasuredCircleMakesNothing)
{
    const tqItemPtr circle = AddCircle(a, b);
    const tqItemPtr other = AddCircle(b, a);
    Measure<tqCircleRadiusMeasure>(other);
    handler.AddRadius(Object(circle), Variable(L"r"));
    EXPECT_EQ(Count(tqSystemVariableHandler::RadiusKey), 1u);
    Measure<tqCircleRadiusMeasure>(circle);
    handler.AddRadius(Object(circle), Variable(L"r"));
    EXPECT_EQ(Count(tqSystemVariableHandler::RadiusKey), 1u);
}

TEST_F(SystemVariables, DirectionNeedsTwoPoints)
{
    const tqItemPtr circle = AddCircle(a, b);
    handler.AddDirection(Object(a), Object(circle), Variable(L"t"));
    EXPECT_EQ(Count(tqSystemVariableHandler::DirectionKey), 0u);
    handler.AddDirection(Object(a), Object(b), Variable(L"t"));
    ASSERT_EQ(Count(tqSystemVariableHandler::DirectionKey), 1u);
    const tqItemPtr line = handler.Items(tqSystemVariableHandler::ParentsKey).at(0);
    EXPECT_NE(dynamic_cast<tqSystemVariableLine*>(line.get()), nullptr);
    // Not added to the engine.
    EXPECT_EQ(document->FindItemForGObject(line->GetEngineObject(), false).lock(), nullptr);
}

TEST_F(SystemVariables, DirectionOfAMeasuredParallelLineMakesNothing)
{
    tqDirectionMeasureRecord record;
    static_cast<tqQuantityMeasureRecord&>(record) = Record(AddSegment(AddPoint(6, 8), AddPoint(9, 12)));
    record.kind = tqDirection::Direction;
    document->AddItem(std::make_shared<tqDirectionMeasure>(record));
    handler.AddDirection(Object(a), Object(b), Variable(L"t"));
    EXPECT_EQ(Count(tqSystemVariableHandler::DirectionKey), 0u);
    handler.AddDirection(Object(b), Object(a), Variable(L"t"));
    EXPECT_EQ(Count(tqSystemVariableHandler::DirectionKey), 1u);
}

TEST_F(SystemVariables, CurvePositionNeedsOnePoint)
{
    const tqItemPtr circle = AddCircle(a, b);
    const tqItemPtr other = AddCircle(b, a);
    handler.AddAnimation(Object(circle), Object(other), Variable(L"s"));
    EXPECT_EQ(Count(tqSystemVariableHandler::PointProportionalKey), 0u);
    handler.AddAnimation(Object(circle), Object(a), Variable(L"s"));
    handler.AddAnimation(Object(b), Object(circle), Variable(L"s"));
    ASSERT_EQ(Count(tqSystemVariableHandler::PointProportionalKey), 2u);
    const auto& made = handler.Items(tqSystemVariableHandler::PointProportionalKey);
    EXPECT_EQ(as_gobject(made[0]->GetEngineObject())->kind_code(), graph_kind::ganimation);
}

TEST_F(SystemVariables, WithoutAViewNothingIsMade)
{
    handler.SetDrawView(nullptr);
    handler.AddDistance(Object(a), Object(b), Variable(L"d"));
    handler.AddCoordinates(Object(a), SymVector(Variable(L"u"), Variable(L"v")));
    EXPECT_EQ(Count(tqSystemVariableHandler::ParentsKey), 0u);
    EXPECT_FALSE(Draw());
}

TEST_F(SystemVariables, DrawsEachKindInOrderWithTheLineAfterItsDirection)
{
    const ShowSystemVariables shown(true);
    const tqItemPtr circle = AddCircle(a, b);
    handler.AddDirection(Object(a), Object(b), Variable(L"t"));
    handler.AddAnimation(Object(b), Object(circle), Variable(L"s"));
    handler.AddRadius(Object(circle), Variable(L"r"));
    handler.AddDistance(Object(a), Object(b), Variable(L"d"));
    handler.AddCoordinates(Object(a), SymVector(Variable(L"u"), Variable(L"v")));
    EXPECT_TRUE(Draw());
    std::vector<Image> images;
    for (const auto& [image, item] : view.drawn)
        images.push_back(image);
    EXPECT_EQ(images, (std::vector<Image>{Image::Coordinate, Image::Distance, Image::CircleRadius,
                                          Image::PointProportional, Image::Direction, Image::LineSegment}));
    EXPECT_EQ(view.drawn.back().second, handler.Items(tqSystemVariableHandler::ParentsKey)[0].get());
}

TEST_F(SystemVariables, DrawsNothingWhenSystemVariablesAreHiddenOrAfterClear)
{
    handler.AddDistance(Object(a), Object(b), Variable(L"d"));
    {
        const ShowSystemVariables hidden(false);
        EXPECT_FALSE(Draw());
    }
    const ShowSystemVariables shown(true);
    handler.Clear();
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(view.drawn.empty());
}

// Records which visit an item's Accept calls.
class VisitRecorder : public tqItemVisitor
{
public:
    using tqItemVisitor::Visit;
    void VisitItem(tqItem&, const tqItemWeakPtr&) override { visits.push_back("item"); }
    void Visit(tqLineSegment&, const tqItemWeakPtr&) override { visits.push_back("segment"); }
    void Visit(tqPointProportional&, const tqItemWeakPtr&) override { visits.push_back("proportional"); }
    std::vector<std::string> visits;
};

TEST_F(SystemVariables, EachItemAnswersTheCodesOfItsClass)
{
    const tqItemPtr circle = AddCircle(a, b);
    handler.AddDirection(Object(a), Object(b), Variable(L"t"));
    handler.AddAnimation(Object(b), Object(circle), Variable(L"s"));
    handler.AddRadius(Object(circle), Variable(L"r"));
    handler.AddDistance(Object(a), Object(b), Variable(L"d"));
    handler.AddCoordinates(Object(a), SymVector(Variable(L"u"), Variable(L"v")));
    const struct
    {
        const wchar_t* key;
        size_t position;
        const char* className;
        const char* visit;
    } cases[] = {
        {tqSystemVariableHandler::ParentsKey, 0, "tqSystemVariableLine", "segment"},
        {tqSystemVariableHandler::DirectionKey, 0, "tqSystemVariableDirection", nullptr},
        {tqSystemVariableHandler::PointProportionalKey, 0, "tqSystemVariablePointProportional",
         "proportional"},
        {tqSystemVariableHandler::RadiusKey, 0, "tqSystemVariableCircleRadius", nullptr},
        {tqSystemVariableHandler::DistanceKey, 0, "tqSystemVariableDistance", nullptr},
        {tqSystemVariableHandler::CoordinateKey, 0, "tqSystemVariableCoordinate", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.className);
        const tqItemClassInfo* info = FindItemClass(c.className);
        ASSERT_NE(info, nullptr);
        const tqItemPtr item = handler.Items(c.key).at(c.position);
        EXPECT_EQ(item->GetCategory(), info->category);
        EXPECT_EQ(item->GetKind(), info->kind);
        const char* typeName = info->directionTypeName != nullptr ? info->directionTypeName : info->typeName;
        EXPECT_EQ(item->GetTypeName(), wxString(typeName));
        VisitRecorder recorder;
        item->Accept(recorder, item);
        EXPECT_EQ(recorder.visits,
                  c.visit != nullptr ? std::vector<std::string>{c.visit} : std::vector<std::string>{});
    }
}

TEST_F(SystemVariables, TheEngineReplaysTheVariablesOfAMeasuredDistance)
{
    Solve();
    const SymScalar distance = facade.MeasureDistance(a->GetEngineObject(), b->GetEngineObject());
    handler.SetWatchedExpression(distance);
    facade.NotifyAddedVariable(handler);
    // The pass gives a its coordinates and b a direction and distance from
    // it: only the distance is in the result.
    EXPECT_EQ(Count(tqSystemVariableHandler::DistanceKey), 1u);
    EXPECT_EQ(Count(tqSystemVariableHandler::DirectionKey), 0u);
    EXPECT_EQ(Count(tqSystemVariableHandler::CoordinateKey), 0u);

    handler.Clear();
    Measure<tqDistanceMeasure>(a, b);
    handler.SetWatchedExpression(distance);
    facade.NotifyAddedVariable(handler);
    EXPECT_EQ(Count(tqSystemVariableHandler::ParentsKey), 0u);
}

TEST_F(SystemVariables, WatchesTheVariablesOfTheExpression)
{
    handler.SetWatchedExpression(Variable(L"d") + Variable(L"t"));
    EXPECT_TRUE(handler.IsRelevant(Variable(L"t")));
    EXPECT_TRUE(handler.IsRelevant(Variable(L"t") * Variable(L"q")));
    EXPECT_FALSE(handler.IsRelevant(Variable(L"q")));
    handler.SetWatchedExpression(Variable(L"q"));
    EXPECT_FALSE(handler.IsRelevant(Variable(L"d")));
    handler.Clear();
    EXPECT_FALSE(handler.IsRelevant(Variable(L"q")));
}
} // namespace
