#pragma once

#include "document/items/tqItem.h"
#include "geometry/symedges/AddedVariableInExpressionNotifier.h"

#include <map>
#include <string>
#include <vector>

class tqDoc;
class tqDrawingContext;
class tqViewTransform;

// What the system-variable handler needs of the draw view whose select mode
// owns it: the view's document, and the drawing of a hidden item with the
// item image of a given class, constructed with the setting 2 that the view
// gives its own images of these classes. The draw view implements it.
class tqSystemVariableView
{
public:
    enum class Image
    {
        Coordinate,
        Distance,
        CircleRadius,
        PointProportional,
        Direction,
        LineSegment
    };

    virtual ~tqSystemVariableView() = default;
    // Null when the view has no document.
    virtual tqDoc* GetSystemVariableDocument() = 0;
    virtual void DrawSystemVariableImage(Image image, tqItem& item, tqDrawingContext& context,
                                         tqViewTransform& transform) = 0;
};

// Shows on the drawing which free parameters of the engine a selected
// measurement's result depends on. It watches the variables of the
// measurement's result, receives the engine's records of the variables it
// introduced, and for each record that concerns a watched variable makes a
// hidden item (a distance, a direction, a radius, coordinates, a position on
// a curve), unless the document already holds a measurement of the same
// quantity. The items are never added to the document; the handler owns
// them until the next Clear.
class tqSystemVariableHandler : public AddedVariableInExpressionNotifier
{
public:
    // The keys of the item map.
    static constexpr const wchar_t* ParentsKey = L"parents";
    static constexpr const wchar_t* CoordinateKey = L"coordinate";
    static constexpr const wchar_t* DistanceKey = L"distance";
    static constexpr const wchar_t* RadiusKey = L"radius";
    static constexpr const wchar_t* DirectionKey = L"angle";
    static constexpr const wchar_t* PointProportionalKey = L"point_proportional";

    // Watches the variables of the expression instead of those watched so
    // far.
    void SetWatchedExpression(const SymScalar& expression);
    void SetDrawView(tqSystemVariableView* view) { drawView = view; }

    // Empties every item list and the watched set.
    void Clear() override;
    // The records of the engine; each makes its item only when the view
    // has a document and (but for curve positions) no equivalent
    // measurement exists. A direction needs two points, a curve position
    // one point.
    void AddDistance(gobject* a, gobject* b, const SymScalar& value) override;
    void AddDirection(gobject* a, gobject* b, const SymScalar& value) override;
    void AddRadius(gobject* circle, const SymScalar& value) override;
    void AddCoordinates(gobject* point, const SymVector& vector) override;
    void AddAnimation(gobject* a, gobject* b, const SymScalar& value) override;

    // Draws the coordinates, distances, radii and curve positions, then each
    // direction followed by its line, while the default result options show
    // system variables. True when something was drawn.
    bool Draw(tqDrawingContext& context, tqViewTransform& transform);

    // The items kept under the key.
    const std::vector<tqItemPtr>& Items(const std::wstring& key) const;

private:
    tqDoc* Document() const;
    void Keep(const wchar_t* key, const tqItemPtr& item) { items[key].push_back(item); }

    std::map<std::wstring, std::vector<tqItemPtr>> items;
    tqSystemVariableView* drawView = nullptr;
};
