#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"

#include <vector>

class tqEditRequestSymbolic;
class tqPolyLineCollection;

// The image of polygons: the outline the item gives for the visible region,
// filled with the display transparency and stroked with the scaled pen,
// all under sub-part 1.
class tqPolygonImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The polygon as it stands for the variable at the value.
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;
};

// The common image of n-gons and curve approximations, whose points and
// sides are items of their own: the collection draws its count as a value
// label (sub-part 2) and a dotted mark across its label side (sub-part 3);
// sub-part 1 is the collection itself.
class tqPolyLineCollectionImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    // A tqPolyLineCollectionItemTarget holding the count's edit.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    // Highlighted by the selection of the sub-part alone.
    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;
    int GetValueSubpart() const override;
    // The count is checked by the range 3 to 100 first, then for being
    // positive and a number.
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override;

    // The value label and the dotted mark; nothing for a count of 1 or less.
    void DrawValueAndMarks(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);

    // Why the count is refused (the first failing check's message); empty
    // when it is accepted.
    static wxString CountRefusal(const SymExpression& value);
};

// The image of regular n-gons: their fill, then the value and marks.
class tqNgonImage : public tqPolyLineCollectionImage
{
public:
    using tqPolyLineCollectionImage::tqPolyLineCollectionImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
};

// The image of curve approximations: the value and marks, no fill.
class tqCurveApproximationImage : public tqPolyLineCollectionImage
{
public:
    using tqPolyLineCollectionImage::tqPolyLineCollectionImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
};

// One part of a poly-line collection: 1 the collection, 2 its count, 3 its
// mark, any other the whole item. The count's edit is offered for the
// count and the whole item.
class tqPolyLineCollectionItemTarget : public tqItemTarget
{
public:
    tqPolyLineCollectionItemTarget(const tqItemWeakPtr& item, int subPart,
                                   std::shared_ptr<tqEditRequestSymbolic> request);

    bool IsSelected() const override;
    void SetSelected(bool on) override;
    std::shared_ptr<tqEditRequest> GetEditRequest(tqDoc* doc) override;

    // Whether the sub-part of the collection is selected.
    static bool IsPartSelected(const tqPolyLineCollection& collection, int subPart);

private:
    std::shared_ptr<tqEditRequestSymbolic> request;
};
