#pragma once

#include "render/images/base/tqItemTarget.h"
#include "render/images/curves/tqLineCacheItemImage.h"

// The image of function graphs: a line-cache curve whose target opens the
// function dialog.
class tqFunctionImage : public tqLineCacheItemImage
{
public:
    using tqLineCacheItemImage::tqLineCacheItemImage;

    // A tqFunctionItemTarget for a function, none for anything else.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;

    // Fills the item's line cache unless it is valid, drawing nothing; what
    // the view does before it measures extents and envelopes.
    static void EnsureLineCache(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);
};

// The image of parametric and polar curves: their value is edited in the
// function dialog, so the view's value editing opens it.
class tqParametricCurveImage : public tqFunctionImage
{
public:
    using tqFunctionImage::tqFunctionImage;

    int GetValueSubpart() const override;
};

// The image of loci, whose target opens the locus dialog.
class tqLocusImage : public tqParametricCurveImage
{
public:
    using tqParametricCurveImage::tqParametricCurveImage;

    // A tqLocusItemTarget for a locus, none for anything else.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
};

// A function graph as a whole. Editing opens the function dialog; when it
// changed the function every envelope of the document is computed anew,
// since an envelope may follow the function through another item.
class tqFunctionItemTarget : public tqItemTarget
{
public:
    explicit tqFunctionItemTarget(const tqItemWeakPtr& item) : tqItemTarget(item, -1) {}

    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
    bool EditsValueOnActivate() const override;
};

// A locus as a whole; editing opens the locus dialog.
class tqLocusItemTarget : public tqItemTarget
{
public:
    explicit tqLocusItemTarget(const tqItemWeakPtr& item) : tqItemTarget(item, -1) {}

    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
    bool EditsValueOnActivate() const override;
};
