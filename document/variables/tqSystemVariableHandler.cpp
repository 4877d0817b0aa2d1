#include "document/variables/tqSystemVariableHandler.h"

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqPoint.h"
#include "document/items/tqSystemVariableItems.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/search/tqSystemVariableSearchVisitors.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/SymAnimation.h"

namespace
{
bool IsEnginePoint(const gobject* object)
{
    return object != nullptr && object->kind_code() == graph_kind::gpoint;
}

RefCountPtr Handle(gobject* object)
{
    return RefCountPtr(object);
}
} // namespace

void tqSystemVariableHandler::SetWatchedExpression(const SymScalar& expression)
{
    Watched().DeleteAll();
    expression.CollectVariables(Watched());
}

void tqSystemVariableHandler::Clear()
{
    items.clear();
    Watched().DeleteAll();
}

tqDoc* tqSystemVariableHandler::Document() const
{
    return drawView != nullptr ? drawView->GetSystemVariableDocument() : nullptr;
}

void tqSystemVariableHandler::AddDistance(gobject* a, gobject* b, const SymScalar& value)
{
    if (Document() == nullptr || a == nullptr || b == nullptr)
        return;
    const auto first = std::make_shared<tqPoint>(Handle(a));
    const auto second = std::make_shared<tqPoint>(Handle(b));
    FindEquivalentDistanceMeasureVisitor search(first, second);
    Document()->VisitItemsOrdered(search, false);
    if (search.Found())
        return;
    Keep(ParentsKey, first);
    Keep(ParentsKey, second);
    Keep(DistanceKey, std::make_shared<tqSystemVariableDistance>(first, second, value));
}

void tqSystemVariableHandler::AddDirection(gobject* a, gobject* b, const SymScalar& value)
{
    if (Document() == nullptr || !IsEnginePoint(a) || !IsEnginePoint(b))
        return;
    const auto line = std::make_shared<tqSystemVariableLine>(Handle(new gsegment(a, b)));
    FindEquivalentDirectionMeasureVisitor search(line);
    Document()->VisitItemsOrdered(search, false);
    if (search.Found())
        return;
    Keep(ParentsKey, line);
    Keep(DirectionKey, std::make_shared<tqSystemVariableDirection>(line, value));
}

void tqSystemVariableHandler::AddRadius(gobject* circle, const SymScalar& value)
{
    if (Document() == nullptr || circle == nullptr)
        return;
    const auto item = std::make_shared<tqCircle>(Handle(circle));
    FindEquivalentRadiusMeasureVisitor search(item);
    Document()->VisitItemsOrdered(search, false);
    if (search.Found())
        return;
    Keep(ParentsKey, item);
    Keep(RadiusKey, std::make_shared<tqSystemVariableCircleRadius>(item, value));
}

void tqSystemVariableHandler::AddCoordinates(gobject* point, const SymVector& vector)
{
    if (Document() == nullptr || point == nullptr)
        return;
    const auto item = std::make_shared<tqPoint>(Handle(point));
    FindEquivalentCoordinateMeasureVisitor search(item);
    Document()->VisitItemsOrdered(search, false);
    if (search.Found())
        return;
    Keep(ParentsKey, item);
    Keep(CoordinateKey, std::make_shared<tqSystemVariableCoordinate>(item, vector));
}

void tqSystemVariableHandler::AddAnimation(gobject* a, gobject* b, const SymScalar& value)
{
    if (Document() == nullptr || a == nullptr || b == nullptr)
        return;
    gobject* point = IsEnginePoint(a) ? a : IsEnginePoint(b) ? b : nullptr;
    if (point == nullptr)
        return;
    gobject* curve = point == a ? b : a;
    const RefCountPtr edge(new SymAnimation(point, curve, value));
    const auto pointItem = std::make_shared<tqPoint>(Handle(point));
    Keep(ParentsKey, pointItem);
    Keep(PointProportionalKey,
         std::make_shared<tqSystemVariablePointProportional>(edge, pointItem, Handle(point), Handle(curve),
                                                             tqValueObjectPtr(SymExpression(value), 0)));
}

bool tqSystemVariableHandler::Draw(tqDrawingContext& context, tqViewTransform& transform)
{
    if (drawView == nullptr || !tqResultDisplayOptions::GetDefaults().Get(tqResultDisplayOptions::ShowSystem))
        return false;
    using Image = tqSystemVariableView::Image;
    bool drew = false;
    const std::pair<const wchar_t*, Image> plain[] = {{CoordinateKey, Image::Coordinate},
                                                      {DistanceKey, Image::Distance},
                                                      {RadiusKey, Image::CircleRadius},
                                                      {PointProportionalKey, Image::PointProportional}};
    for (const auto& [key, image] : plain)
        for (const tqItemPtr& item : Items(key))
        {
            drawView->DrawSystemVariableImage(image, *item, context, transform);
            drew = true;
        }
    for (const tqItemPtr& item : Items(DirectionKey))
    {
        drawView->DrawSystemVariableImage(Image::Direction, *item, context, transform);
        if (const auto direction = std::dynamic_pointer_cast<tqAttachedItem>(item))
            if (const tqItemPtr line = direction->GetParent(0).lock())
                drawView->DrawSystemVariableImage(Image::LineSegment, *line, context, transform);
        drew = true;
    }
    return drew;
}

const std::vector<tqItemPtr>& tqSystemVariableHandler::Items(const std::wstring& key) const
{
    static const std::vector<tqItemPtr> none;
    const auto found = items.find(key);
    return found != items.end() ? found->second : none;
}
